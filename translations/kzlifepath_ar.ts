<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Program icon</source>
        <translation>أيقونة البرنامج</translation>
    </message>
    <message>
        <source>KZ Duda Zizi Zadura Software helps you to calculate your life path number which refers to your native in-born qualities that would accompany you throughout your life. This software will help you to get an insight into the nature of your journey of life.</source>
        <translation>يساعدك برنامج KZ Duda Zizi Zadura على حساب رقم مسار حياتك، وهو الرقم الذي يدل على صفاتك الفطرية التي تلازمك طوال عمرك. وسيمنحك هذا البرنامج نظرة أعمق إلى طبيعة رحلتك في الحياة.</translation>
    </message>
    <message>
        <source>Click here to visit Runeforum</source>
        <translation>انقر هنا لزيارة Runeforum</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>فرصة عمل من المنزل: أنشئ مشروعك الخاص عبر الإنترنت واكسب المال منه. احصل على نسخة من هذا البرنامج تحمل علامة موقعك التجارية بالكامل.</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation> انقر هنا لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>KZ Duda Zizi Zadura</source>
        <translation>KZ Duda Zizi Zadura</translation>
    </message>
    <message>
        <source>KZ Life Path  Number v%1</source>
        <translation>KZ Life Path  Number v%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Run &quot;%1 --help&quot; to see the options.</source>
        <translation>شغّل «%1 --help» لعرض الخيارات.</translation>
    </message>
    <message>
        <source>Finds your life path number from your date of birth.</source>
        <translation>يحسب رقم مسار حياتك من تاريخ ميلادك.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>يعرض هذه المساعدة.</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Program icon</source>
        <translation>أيقونة البرنامج</translation>
    </message>
    <message>
        <source>Click Here To Visit Runeforum Now</source>
        <translation>انقر هنا لزيارة Runeforum الآن</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خرو&amp;ج</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>أخبر صديقا</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>أخبر صديقك &amp;الآن</translation>
    </message>
    <message>
        <source>Download Zelvora</source>
        <translation>تنزيل برامج Zelvora</translation>
    </message>
    <message>
        <source>Click Here To Visit Zelvora</source>
        <translation>انقر هنا لزيارة Zelvora</translation>
    </message>
    <message>
        <source>Zelvora, such as this can be created and maintained only with your support. The best way to support Runeforum is to visit Runeforum regularly and take part in the discussions and other activities on the board.</source>
        <translation>لا يمكن إنشاء برامج Zelvora كهذا البرنامج وصيانتها إلا بدعمك. وأفضل طريقة لدعم Runeforum هي زيارته بانتظام والمشاركة في النقاشات والأنشطة الأخرى في المنتدى.</translation>
    </message>
    <message>
        <source>Visit Runeforum regularly. Support Runeforum by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Runeforum</source>
        <translation>احرص على زيارة منتدى Runeforum بانتظام، وادعمه بالمشاركة في النقاشات والأنشطة الأخرى. فلا يمكن دعم هذه البرامج وصيانتها من دون زياراتك المنتظمة للمنتدى.</translation>
    </message>
    <message>
        <source>Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum develop and maintain this software visit Runeforum regularly.</source>
        <translation>منتدى Runeforum منتدى نقاش مجاني عبر الإنترنت لكل ما يتعلق بعالم الروحانيات. ولتساعد Runeforum على تطوير هذا البرنامج وصيانته، احرص على زيارته بانتظام.</translation>
    </message>
    <message>
        <source>Runeforum needs your help. All you need to do is visit Runeforum regularly and take part in the various discussions and activites to help us maintain and develop more Zelvora.</source>
        <translation>يحتاج Runeforum إلى مساعدتك. كل ما عليك هو زيارته بانتظام والمشاركة في مختلف النقاشات والأنشطة، لتساعدنا على صيانة برامج Zelvora وتطوير المزيد منها.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>لا يمكن أن يحتوي عنوان البريد الإلكتروني على مسافات</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Zelvora. From a single software, we have now grown to become the world’s largest resource of zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.
All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family.</source>
        <translation>إن نال هذا البرنامج إعجابك، فستهمك بلا شك برامج Zelvora الأخرى. بدأنا ببرنامج واحد، وأصبحنا اليوم أكبر مصدر لبرامج Zelvora في العالم. ولدينا برامج في شتى المجالات، كالتنجيم والحاسة السادسة والتاروت وعلم الأعداد والعلوم الخفية، ليختار كل مستخدم ما يناسب اهتماماته.
جميع برامج Zelvora بسيطة وسهلة الاستخدام، ممتعة ومفيدة في آن واحد. جربها اليوم وشارك تجربتك مع أصدقائك وعائلتك.</translation>
    </message>
    <message>
        <source>Visit Runeforum Now (opens its page in your browser)</source>
        <translation>زيارة Runeforum الآن (تفتح صفحته في متصفحك)</translation>
    </message>
</context>
<context>
    <name>LifePath</name>
    <message>
        <source>This is one of the most important numbers. It is also known as the Life Direction Number, and it represents who you are at the moment of your birth. It outlines the good and the bad opportunities that will come your way, and the struggles you will face over a lifetime.</source>
        <translation>هذا من أهم الأرقام على الإطلاق، ويطلق عليه أيضا اسم رقم اتجاه الحياة، وهو يمثل حقيقتك لحظة ولادتك. كما يرسم ملامح الفرص الطيبة والسيئة التي ستصادفك، والصعاب التي ستواجهها على مدى حياتك.</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You have strong individual desires and a real need for attention, and you will only feel at ease once you have learned to stand on your own feet. Leadership comes naturally to you: you are inventive, determined and happiest when you can set the course that others follow. You have a clear aptitude for business and are at your best when working for yourself or leading a team of your own. The road is not always easy, for shaking off dependence on other people can take a long time and a great deal of effort, but every step you take on your own makes you stronger and brings you closer to the person you are meant to be.</source>
        <translation>ينبغي أن يكون هدفك الأساسي بلوغ الاستقلال. لديك رغبات شخصية قوية وحاجة حقيقية إلى الاهتمام، ولن تشعر بالارتياح إلا حين تتعلم الاعتماد على نفسك. القيادة تأتيك بالفطرة: فأنت مبتكر وحازم، وتكون في أسعد حالاتك حين ترسم الطريق الذي يسلكه الآخرون. لديك استعداد واضح للعمل التجاري، وتبلغ أفضل حالاتك حين تعمل لحسابك الخاص أو تقود فريقا خاصا بك. الطريق ليس سهلا دائما، فالتحرر من الاعتماد على الآخرين قد يستغرق وقتا طويلا وجهدا كبيرا، لكن كل خطوة تخطوها بنفسك تزيدك قوة وتقربك من الإنسان الذي خُلقت لتكونه.</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are honest and have a compromising nature, always ready to meet others halfway. Your sensitivity lets you sense what people feel, and you value balance and fairness in everything you do. You are able to see every viewpoint in a discussion, which makes you a natural peacemaker who settles disputes calmly and wisely. Your concern for others is genuine, and friends and family rely on your tact, your patience and your gentle support in difficult times.</source>
        <translation>أنت في الغالب مبدع وتلتزم بقواعد معينة. أنت صادق وميال إلى الحلول الوسط، ومستعد دائما لملاقاة الآخرين في منتصف الطريق. تتيح لك رهافة حسك أن تستشعر ما يشعر به الناس، وتقدر التوازن والإنصاف في كل ما تفعله. تستطيع أن ترى كل وجهات النظر في أي نقاش، مما يجعلك صانع سلام بالفطرة يحل الخلافات بهدوء وحكمة. اهتمامك بالآخرين صادق، ويعتمد عليك أصدقاؤك وعائلتك في الأوقات الصعبة لما تتحلى به من لباقة وصبر ومساندة رقيقة.</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. The lessons of this path are about expressing yourself and using your talents with purpose. You are gifted in speech, and oratory and writing come easily to you, so people enjoy listening to you and reading what you write. Many with this number also show real ability in an art form such as music, painting, acting or design. Your cheerful, happy-go-lucky nature makes you good company and lifts the spirits of everyone around you, and it pays off handsomely when you stay focused and put your energy into one goal at a time.</source>
        <translation>أنت ممن يدخلون البهجة إلى قلوب الآخرين، وأنت متفائل ومبدع جدا. تدور دروس هذا المسار حول التعبير عن نفسك وتوظيف مواهبك لغاية واضحة. أنت موهوب في الكلام، وتأتيك الخطابة والكتابة بسهولة، لذا يستمتع الناس بالاستماع إليك وبقراءة ما تكتب. ويظهر كثيرون ممن يحملون هذا الرقم موهبة حقيقية في أحد الفنون كالموسيقى أو الرسم أو التمثيل أو التصميم. طبعك المرح الخالي من الهموم يجعلك رفيقا ممتعا ويرفع معنويات كل من حولك، ويؤتي ثمارا وفيرة حين تحافظ على تركيزك وتوجه طاقتك نحو هدف واحد في كل مرة.</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You are dedicated to social activities and give your time willingly to the causes you believe in. Your will power is strong, and you do best when you use it in balance. You like to see a project through in your own way, from the first plan to the last detail, and you make your decisions calmly. Organising and planning are your strengths, and when a lucky opportunity comes along you are ready to take it and build something lasting.</source>
        <translation>أصحاب مسار الحياة رقم أربعة هم أكثر الناس جدارة بالثقة وأكثرهم عملية وواقعية، وهم حجر الأساس في المجتمع. أنت متفان في العمل الاجتماعي وتمنح وقتك عن طيب خاطر للقضايا التي تؤمن بها. إرادتك قوية، وتبلغ أفضل حالاتك حين تستخدمها باعتدال. تحب أن تتم المشروع على طريقتك، من الخطة الأولى حتى آخر التفاصيل، وتتخذ قراراتك بهدوء. التنظيم والتخطيط من نقاط قوتك، وحين تلوح فرصة سانحة تكون مستعدا لاغتنامها وبناء شيء يدوم.</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You are drawn to research and philosophy and enjoy exploring new ideas from every angle. You prefer to live by your own ways rather than by the rules of others, and routine quickly bores you, so variety and change keep you alive. You communicate easily and have a gift for motivating other people, who are inspired by your enthusiasm. Your love of adventure leads you to travel, meet new people and try new things. The risk on this path is a lack of direction: with so many interests, you need to choose a goal and stick with it to make the most of your gifts.</source>
        <translation>أصحاب الرقم خمسة في الغالب متعددو المواهب وجريئون وتقدميون. تنجذب إلى البحث والفلسفة وتستمتع باستكشاف الأفكار الجديدة من كل زاوية. تفضل أن تعيش على طريقتك لا وفق قواعد الآخرين، وسرعان ما يصيبك الروتين بالملل، فالتنوع والتغيير يبقيانك مفعما بالحياة. تتواصل بسهولة ولديك موهبة في تحفيز الآخرين الذين يستلهمون من حماسك. يقودك حبك للمغامرة إلى السفر والتعرف إلى أناس جدد وتجربة أشياء جديدة. وخطر هذا المسار هو غياب الوجهة: فمع كثرة اهتماماتك، عليك أن تختار هدفا وتلتزم به لتستفيد من مواهبك أقصى استفادة.</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You love to contribute to your community, and people often come to you for advice because you listen carefully and speak kindly. Be careful not to overload yourself with the problems of others, for you find it hard to say no. Compassion and generosity are at the heart of your nature. From an early age you have understood other people and their needs. Your devotion to social service is admirable, but keep it in balance so that it never harms your own family life and the people closest to you.</source>
        <translation>يدل مسار الحياة رقم ستة على أن لديك حسا قويا بالمسؤولية. تحب أن تسهم في خدمة مجتمعك، وكثيرا ما يلجأ إليك الناس طلبا للنصيحة لأنك تصغي بانتباه وتتحدث بلطف. احرص على ألا تثقل نفسك بمشكلات الآخرين، فأنت تجد صعوبة في الرفض. الرحمة والكرم في صميم طبيعتك، ومنذ سن مبكرة وأنت تفهم الآخرين واحتياجاتهم. إخلاصك للخدمة الاجتماعية جدير بالإعجاب، لكن حافظ على توازنه كي لا يضر أبدا بحياتك العائلية وبأقرب الناس إليك.</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. There is great depth to your thinking, and your intelligence draws you towards scientific research and the search for truth. You are also deeply spiritual and spend much time exploring your inner self. Your accuracy in judging situations and people is remarkable, and others value your quiet insight. Time alone helps you recharge and find answers.</source>
        <translation>تميل بطبعك إلى الهدوء والمودة. في تفكيرك عمق كبير، ويقودك ذكاؤك نحو البحث العلمي والسعي إلى الحقيقة. وأنت أيضا روحاني بعمق، وتقضي وقتا طويلا في استكشاف ذاتك الداخلية. دقتك في الحكم على المواقف والناس لافتة، ويقدر الآخرون بصيرتك الهادئة. ويساعدك الوقت الذي تقضيه وحدك على استعادة طاقتك وإيجاد الإجابات.</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Power and success attract you, and you have the confidence and competitive spirit to achieve them. You prefer practical affairs to idle dreams and know how to turn ideas into results. Money, status and luxury matter to you, and you are willing to work hard to earn them. Yet your true goal is a significant life, one that leaves a mark, so use your strength wisely and share your success with others.</source>
        <translation>أنت شديد الاهتمام بالجانب المادي، وتركز على تعلم السبل التي تلبي هذه الاحتياجات. تجذبك السلطة والنجاح، ولديك الثقة وروح المنافسة اللازمتان لتحقيقهما. تفضل الشؤون العملية على الأحلام الفارغة، وتعرف كيف تحول الأفكار إلى نتائج. المال والمكانة والرفاهية مهمة لك، وأنت مستعد للعمل بجد لنيلها. غير أن هدفك الحقيقي حياة ذات معنى تترك أثرا، فاستخدم قوتك بحكمة وشارك نجاحك مع الآخرين.</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You are reliable and honourable, and you feel a deep sensitivity towards the whole world. Your energy and sense of responsibility carry you far. You have a real aptitude as a philosopher, a writer or a leader. Remember not to overwork yourself in the service of others; you help best when you also care for yourself.</source>
        <translation>أصحاب الرقم تسعة كرماء ومحبون، ولديهم دافع فطري لخدمة الإنسانية. أنت جدير بالثقة وشريف، وتشعر بحساسية عميقة تجاه العالم بأسره. طاقتك وحسك بالمسؤولية يأخذانك بعيدا. لديك استعداد حقيقي لأن تكون فيلسوفا أو كاتبا أو قائدا. تذكر ألا ترهق نفسك في خدمة الآخرين؛ فأنت تساعد على أفضل وجه حين تعتني بنفسك أيضا.</translation>
    </message>
    <message>
        <source>This is a master number and is associated with spiritual awareness. You seek knowledge and spirituality beyond the ordinary, and you carry yourself with culture and good manners. You are an unusual person with much to offer the world. Your vision reaches further than most, and with it comes a gift for leadership that can inspire many people when you learn to trust it.</source>
        <translation>هذا رقم رئيسي يرتبط بالوعي الروحي. تسعى إلى المعرفة والروحانية بما يتجاوز المألوف، وتتصرف برقي وأدب رفيع. أنت شخص غير عادي، ولديك الكثير لتقدمه للعالم. تمتد رؤيتك أبعد من رؤية معظم الناس، ومعها تأتي موهبة قيادية قادرة على إلهام كثيرين حين تتعلم أن تثق بها.</translation>
    </message>
    <message>
        <source>The number 22 is the most powerful of all the Life Path numbers. It is also one of the hardest to live up to, for it asks a great deal of those who carry it. You have many talents and the ability to use them together. You are the master builder, able to turn big dreams into solid reality. Fame and recognition can come to you, but only through hard work and steady effort. When you apply yourself with patience, you can achieve more in a short time than most people manage in a whole lifetime.</source>
        <translation>الرقم اثنان وعشرون أقوى أرقام مسار الحياة كلها، وهو أيضا من أصعبها على من يحمله، إذ يتطلب منه الكثير. لديك مواهب عديدة وقدرة على توظيفها معا. أنت البنّاء الأعظم، القادر على تحويل الأحلام الكبيرة إلى واقع متين. قد تأتيك الشهرة والتقدير، لكن بالعمل الجاد والجهد المثابر وحدهما. وحين تجتهد بصبر، يمكنك أن تحقق في وقت قصير أكثر مما يحققه معظم الناس طوال حياتهم.</translation>
    </message>
    <message>
        <source>Your Duda Zizi Zadura is: </source>
        <translation>رقم Duda Zizi Zadura الخاص بك هو: </translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>يرجى إدخال اسمك الأول</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>يرجى إدخال اسم عائلتك</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>يرجى تحديد يوم ميلادك</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>يرجى تحديد شهر ميلادك</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>يرجى تحديد سنة ميلادك</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>يرجى اختيار يوم أو شهر صحيح!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>يرجى اختيار يوم أو شهر صحيح!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>يرجى ملء البيانات التالية:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>الاسم الأوسط</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>اسم العائلة</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;التالي</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خرو&amp;ج</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>شهر الميلاد</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>يوم الميلاد</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>سنة الميلاد</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>تعليما&amp;ت</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>تعليما&amp;ت عبر الإنترنت</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;زيارة موقعنا</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>التحقق من &amp;وجود تحديث للبرنامج</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>حو&amp;ل البرنامج</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>تبر&amp;ع</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>ا&amp;ربح المال عبر الإنترنت</translation>
    </message>
    <message>
        <source>&amp;Licenses</source>
        <translation>&amp;التراخيص</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>البرنامج قيد التشغيل بالفعل</translation>
    </message>
</context>
<context>
    <name>PromotionLabels</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Runeforum Now</source>
        <translation>أشهر منتدى للروحانيات عبر الإنترنت وأفضل مصادرها. زُر Runeforum الآن</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>أضف علامة موقعك إلى هذا البرنامج لتعزز ولاء زواره وتزيد عددهم. ضع اسم موقعك ورابطه هنا. التفاصيل في قائمة «تعليمات». انقر هنا لمعرفة المزيد عن العلامة المشتركة.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>فرصة عمل من المنزل: أنشئ مشروعك الخاص عبر الإنترنت واكسب المال منه. احصل على نسخة من هذا البرنامج تحمل علامة موقعك التجارية بالكامل. انقر هنا لمزيد من التفاصيل.</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The web browser could not be started. To see the page, copy its address below into a web browser.</source>
        <translation>تعذر تشغيل متصفح الويب. لعرض الصفحة، انسخ عنوانها أدناه والصقه في متصفح ويب.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>رسالتك</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>اسم صديقك</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>البريد الإلكتروني لصديقك</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>يرجى إدخال عنوانين مختلفين للبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>يرجى إدخال عنوان بريد إلكتروني صحيح</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>يرجى إدخال اسمك</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>يرجى إدخال بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>يرجى إدخال رسالتك</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>يرجى إدخال اسم صديقك</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>يرجى إدخال البريد الإلكتروني لصديقك</translation>
    </message>
    <message>
        <source>Please Shorten Your Referral Details</source>
        <translation>يرجى اختصار ما أدخلته</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>DudaZizi Zadura</source>
        <translation>DudaZizi Zadura</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>Your reading</source>
        <translation>تحليلك</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>تعذرت طباعة التحليل.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>قد يتوفر تحديث لهذا البرنامج.
هل تريد التحقق من وجود تحديث؟</translation>
    </message>
</context>
</TS>
