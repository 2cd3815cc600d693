<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Program icon</source>
        <translation>סמל התוכנה</translation>
    </message>
    <message>
        <source>KZ Duda Zizi Zadura Software helps you to calculate your life path number which refers to your native in-born qualities that would accompany you throughout your life. This software will help you to get an insight into the nature of your journey of life.</source>
        <translation>התוכנה KZ Duda Zizi Zadura עוזרת לכם לחשב את מספר שביל החיים שלכם, המבטא את התכונות המולדות שילוו אתכם לאורך כל חייכם. היא תעניק לכם הצצה אל טבעו של מסע חייכם.</translation>
    </message>
    <message>
        <source>Click here to visit Runeforum</source>
        <translation>לחצו כאן לביקור ב־Runeforum</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>הזדמנות לעסק מהבית: הקימו עסק אינטרנטי משלכם והרוויחו כסף ברשת. קבלו את התוכנה הזו ממותגת כולה בשם האתר שלכם.</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation> לחצו כאן לפרטים נוספים.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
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
        <translation>הריצו „%1 --help” כדי לראות את האפשרויות.</translation>
    </message>
    <message>
        <source>Finds your life path number from your date of birth.</source>
        <translation>חישוב מספר שביל החיים שלכם מתאריך הלידה.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>הצגת עזרה זו.</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Program icon</source>
        <translation>סמל התוכנה</translation>
    </message>
    <message>
        <source>Click Here To Visit Runeforum Now</source>
        <translation>לחצו כאן לביקור ב־Runeforum עכשיו</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>המליצו לחברים</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;המליצו עכשיו</translation>
    </message>
    <message>
        <source>Download Zelvora</source>
        <translation>הורדת תוכנות Zelvora</translation>
    </message>
    <message>
        <source>Click Here To Visit Zelvora</source>
        <translation>לחצו כאן לביקור ב־Zelvora</translation>
    </message>
    <message>
        <source>Zelvora, such as this can be created and maintained only with your support. The best way to support Runeforum is to visit Runeforum regularly and take part in the discussions and other activities on the board.</source>
        <translation>תוכנות Zelvora כמו זו יכולות להיווצר ולהתקיים רק בזכות התמיכה שלכם. הדרך הטובה ביותר לתמוך ב־Runeforum היא לבקר בו בקביעות ולהשתתף בדיונים ובפעילויות האחרות בפורום.</translation>
    </message>
    <message>
        <source>Visit Runeforum regularly. Support Runeforum by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Runeforum</source>
        <translation>בקרו ב־Runeforum בקביעות ותמכו בו בהשתתפות בדיונים ובפעילויות האחרות. בלי הביקורים הקבועים שלכם ב־Runeforum אי אפשר לתמוך בתוכנות האלה ולתחזק אותן.</translation>
    </message>
    <message>
        <source>Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum develop and maintain this software visit Runeforum regularly.</source>
        <translation>הפורום Runeforum הוא מקום מקוון וחינמי לדיון בכל מה שקשור למיסטיקה. כדי לעזור ל־Runeforum לפתח ולתחזק את התוכנה הזו, בקרו בו בקביעות.</translation>
    </message>
    <message>
        <source>Runeforum needs your help. All you need to do is visit Runeforum regularly and take part in the various discussions and activites to help us maintain and develop more Zelvora.</source>
        <translation>הפורום Runeforum זקוק לעזרתכם. כל מה שצריך הוא לבקר בו בקביעות ולהשתתף בדיונים ובפעילויות השונים, וכך לעזור לנו לתחזק ולפתח עוד תוכנות Zelvora.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>כתובת הדוא״ל אינה יכולה להכיל רווחים</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Zelvora. From a single software, we have now grown to become the world’s largest resource of zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.
All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family.</source>
        <translation>אם נהניתם מהתוכנה, ודאי תתעניינו גם בשאר תוכנות Zelvora שלנו. מתוכנה אחת צמחנו למאגר Zelvora הגדול בעולם. אסטרולוגיה, מדיומיות, טארוט, נומרולוגיה או מיסטיקה: יש לנו תוכנות בכל התחומים, ומבחר רחב לכל תחום עניין.
כל תוכנות Zelvora פשוטות וקלות לשימוש, מהנות ומעשירות מאוד. נסו אותן עוד היום ושתפו את החוויה עם חברים ובני משפחה.</translation>
    </message>
    <message>
        <source>Visit Runeforum Now (opens its page in your browser)</source>
        <translation>ביקור ב־Runeforum עכשיו (הדף ייפתח בדפדפן)</translation>
    </message>
</context>
<context>
    <name>LifePath</name>
    <message>
        <source>This is one of the most important numbers. It is also known as the Life Direction Number, and it represents who you are at the moment of your birth. It outlines the good and the bad opportunities that will come your way, and the struggles you will face over a lifetime.</source>
        <translation>זהו אחד המספרים החשובים ביותר. הוא מכונה גם מספר כיוון החיים, והוא מייצג את מי שאתם ברגע לידתכם. הוא משרטט את ההזדמנויות הטובות והרעות שייקרו בדרככם ואת המאבקים שתתמודדו איתם במהלך חייכם.</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You have strong individual desires and a real need for attention, and you will only feel at ease once you have learned to stand on your own feet. Leadership comes naturally to you: you are inventive, determined and happiest when you can set the course that others follow. You have a clear aptitude for business and are at your best when working for yourself or leading a team of your own. The road is not always easy, for shaking off dependence on other people can take a long time and a great deal of effort, but every step you take on your own makes you stronger and brings you closer to the person you are meant to be.</source>
        <translation>המטרה העיקרית שלכם צריכה להיות השגת עצמאות. יש לכם רצונות אישיים חזקים וצורך אמיתי בתשומת לב, ותרגישו בנוח רק כשתלמדו לעמוד על הרגליים שלכם. מנהיגות באה לכם באופן טבעי: אתם בעלי תושייה, נחושים ומאושרים ביותר כשאתם מתווים את הדרך שאחרים הולכים בה. יש לכם כישרון ברור לעסקים, ואתם במיטבכם כשאתם עובדים כעצמאים או מובילים צוות משלכם. הדרך לא תמיד קלה, כי השתחררות מתלות באחרים עלולה להימשך זמן רב ולדרוש מאמץ גדול, אבל כל צעד שאתם עושים בכוחות עצמכם מחזק אתכם ומקרב אתכם לאדם שנועדתם להיות.</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are honest and have a compromising nature, always ready to meet others halfway. Your sensitivity lets you sense what people feel, and you value balance and fairness in everything you do. You are able to see every viewpoint in a discussion, which makes you a natural peacemaker who settles disputes calmly and wisely. Your concern for others is genuine, and friends and family rely on your tact, your patience and your gentle support in difficult times.</source>
        <translation>בדרך כלל אתם יצירתיים ומקפידים על כללים מסוימים. אתם כנים ונוטים להתפשר, ותמיד מוכנים ללכת לקראת אחרים. הרגישות שלכם מאפשרת לכם לחוש את מה שאנשים מרגישים, ואתם מעריכים איזון והגינות בכל מה שאתם עושים. אתם מסוגלים לראות כל נקודת מבט בוויכוח, ולכן אתם משכיני שלום מטבעכם, שמיישבים מחלוקות ברוגע ובתבונה. הדאגה שלכם לאחרים כנה, וחברים ובני משפחה סומכים על הטקט, הסבלנות והתמיכה העדינה שלכם בזמנים קשים.</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. The lessons of this path are about expressing yourself and using your talents with purpose. You are gifted in speech, and oratory and writing come easily to you, so people enjoy listening to you and reading what you write. Many with this number also show real ability in an art form such as music, painting, acting or design. Your cheerful, happy-go-lucky nature makes you good company and lifts the spirits of everyone around you, and it pays off handsomely when you stay focused and put your energy into one goal at a time.</source>
        <translation>אתם בדרנים מלידה, אופטימיים ויצירתיים מאוד. השיעורים של שביל זה עוסקים בביטוי עצמי ובשימוש מכוון בכישרונות שלכם. אתם מחוננים בדיבור, ונאום וכתיבה באים לכם בקלות, ולכן אנשים נהנים להקשיב לכם ולקרוא את מה שאתם כותבים. רבים מבעלי המספר הזה מגלים גם כישרון אמיתי באמנות כלשהי, כמו מוזיקה, ציור, משחק או עיצוב. האופי העליז וחסר הדאגות שלכם הופך אתכם לחברה נעימה ומרומם את רוחם של כל הסובבים אתכם, והוא משתלם במיוחד כשאתם נשארים ממוקדים ומשקיעים את האנרגיה שלכם במטרה אחת בכל פעם.</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You are dedicated to social activities and give your time willingly to the causes you believe in. Your will power is strong, and you do best when you use it in balance. You like to see a project through in your own way, from the first plan to the last detail, and you make your decisions calmly. Organising and planning are your strengths, and when a lucky opportunity comes along you are ready to take it and build something lasting.</source>
        <translation>שביל החיים 4 מצמיח את האנשים האמינים, המעשיים והמציאותיים ביותר, אבני היסוד של החברה. אתם מסורים לפעילות חברתית ותורמים מזמנכם ברצון למטרות שאתם מאמינים בהן. כוח הרצון שלכם חזק, ואתם במיטבכם כשאתם משתמשים בו במידה. אתם אוהבים להוביל פרויקט עד סופו בדרך שלכם, מהתוכנית הראשונה ועד הפרט האחרון, ומקבלים את החלטותיכם ברוגע. ארגון ותכנון הם החוזקות שלכם, וכשמזדמנת הזדמנות טובה אתם מוכנים לנצל אותה ולבנות משהו בר קיימא.</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You are drawn to research and philosophy and enjoy exploring new ideas from every angle. You prefer to live by your own ways rather than by the rules of others, and routine quickly bores you, so variety and change keep you alive. You communicate easily and have a gift for motivating other people, who are inspired by your enthusiasm. Your love of adventure leads you to travel, meet new people and try new things. The risk on this path is a lack of direction: with so many interests, you need to choose a goal and stick with it to make the most of your gifts.</source>
        <translation>בדרך כלל בעלי המספר 5 מוכשרים בתחומים רבים, נועזים ופתוחים לחידושים. אתם נמשכים למחקר ולפילוסופיה ונהנים לבחון רעיונות חדשים מכל זווית. אתם מעדיפים לחיות לפי דרככם ולא לפי הכללים של אחרים, והשגרה משעממת אתכם מהר, ולכן גיוון ושינוי שומרים עליכם מלאי חיים. אתם מתקשרים בקלות וניחנתם ביכולת להניע אנשים אחרים, שההתלהבות שלכם מעוררת בהם השראה. אהבת ההרפתקאות מובילה אתכם לטייל, להכיר אנשים חדשים ולנסות דברים חדשים. הסכנה בשביל הזה היא חוסר כיוון: עם כל כך הרבה תחומי עניין, עליכם לבחור מטרה ולדבוק בה כדי להפיק את המרב מהכישרונות שלכם.</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You love to contribute to your community, and people often come to you for advice because you listen carefully and speak kindly. Be careful not to overload yourself with the problems of others, for you find it hard to say no. Compassion and generosity are at the heart of your nature. From an early age you have understood other people and their needs. Your devotion to social service is admirable, but keep it in balance so that it never harms your own family life and the people closest to you.</source>
        <translation>שביל החיים 6 מעיד שיש לכם תחושת אחריות חזקה. אתם אוהבים לתרום לקהילה שלכם, ואנשים פונים אליכם לעיתים קרובות בבקשת עצה, כי אתם מקשיבים בתשומת לב ומדברים בעדינות. היזהרו שלא להעמיס על עצמכם את הבעיות של אחרים, כי קשה לכם לסרב. חמלה ונדיבות הן לב ליבו של אופייכם. כבר מגיל צעיר הבנתם אנשים אחרים ואת צורכיהם. המסירות שלכם לעזרה לזולת ראויה להערכה, אבל שמרו על איזון כדי שלעולם לא תפגע בחיי המשפחה שלכם ובאנשים הקרובים אליכם ביותר.</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. There is great depth to your thinking, and your intelligence draws you towards scientific research and the search for truth. You are also deeply spiritual and spend much time exploring your inner self. Your accuracy in judging situations and people is remarkable, and others value your quiet insight. Time alone helps you recharge and find answers.</source>
        <translation>מטבעכם אתם נוטים להיות רגועים וחמים. יש עומק רב במחשבה שלכם, והתבונה שלכם מושכת אתכם למחקר מדעי ולחיפוש האמת. אתם גם רוחניים מאוד ומקדישים זמן רב לחקירת עולמכם הפנימי. הדיוק שלכם בשיפוט מצבים ואנשים מרשים, ואחרים מעריכים את התובנה השקטה שלכם. זמן לבד עוזר לכם לטעון מחדש את המצברים ולמצוא תשובות.</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Power and success attract you, and you have the confidence and competitive spirit to achieve them. You prefer practical affairs to idle dreams and know how to turn ideas into results. Money, status and luxury matter to you, and you are willing to work hard to earn them. Yet your true goal is a significant life, one that leaves a mark, so use your strength wisely and share your success with others.</source>
        <translation>אתם חומרניים מאוד וממוקדים בלמידת הדרכים לספק את הצרכים האלה. כוח והצלחה מושכים אתכם, ויש בכם הביטחון העצמי ורוח התחרות הדרושים כדי להשיג אותם. אתם מעדיפים עניינים מעשיים על פני חלומות באספמיה ויודעים להפוך רעיונות לתוצאות. כסף, מעמד ומותרות חשובים לכם, ואתם מוכנים לעבוד קשה כדי להשיג אותם. אבל המטרה האמיתית שלכם היא חיים משמעותיים שמשאירים חותם, לכן השתמשו בכוחכם בתבונה וחלקו את הצלחתכם עם אחרים.</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You are reliable and honourable, and you feel a deep sensitivity towards the whole world. Your energy and sense of responsibility carry you far. You have a real aptitude as a philosopher, a writer or a leader. Remember not to overwork yourself in the service of others; you help best when you also care for yourself.</source>
        <translation>בעלי המספר 9 נדיבים ואוהבים, וניחנו בדחף מולד לשרת את האנושות. אתם אמינים והגונים, וחשים רגישות עמוקה כלפי העולם כולו. האנרגיה ותחושת האחריות שלכם לוקחות אתכם רחוק. יש לכם כישרון אמיתי להיות פילוסופים, סופרים או מנהיגים. זכרו לא להתיש את עצמכם בשירות אחרים; אתם עוזרים בצורה הטובה ביותר כשאתם דואגים גם לעצמכם.</translation>
    </message>
    <message>
        <source>This is a master number and is associated with spiritual awareness. You seek knowledge and spirituality beyond the ordinary, and you carry yourself with culture and good manners. You are an unusual person with much to offer the world. Your vision reaches further than most, and with it comes a gift for leadership that can inspire many people when you learn to trust it.</source>
        <translation>זהו מספר מאסטר, והוא קשור למודעות רוחנית. אתם מחפשים ידע ורוחניות מעבר לרגיל, ומתנהלים בתרבותיות ובנימוס. אתם אנשים יוצאי דופן, ויש לכם הרבה להציע לעולם. החזון שלכם מגיע רחוק יותר משל רוב האנשים, ואיתו בא כישרון מנהיגות שיכול לעורר השראה ברבים כשתלמדו לסמוך עליו.</translation>
    </message>
    <message>
        <source>The number 22 is the most powerful of all the Life Path numbers. It is also one of the hardest to live up to, for it asks a great deal of those who carry it. You have many talents and the ability to use them together. You are the master builder, able to turn big dreams into solid reality. Fame and recognition can come to you, but only through hard work and steady effort. When you apply yourself with patience, you can achieve more in a short time than most people manage in a whole lifetime.</source>
        <translation>המספר 22 הוא החזק מכל מספרי שביל החיים. הוא גם אחד הקשים ביותר לעמוד בדרישותיו, כי הוא תובע הרבה ממי שנושאים אותו. יש לכם כישרונות רבים ויכולת לשלב ביניהם. זהו המספר של „הבונה הגדול”: אתם מסוגלים להפוך חלומות גדולים למציאות מוצקה. תהילה והכרה עשויות להגיע אליכם, אבל רק בעבודה קשה ובמאמץ מתמיד. כשאתם מתמידים בסבלנות, אתם יכולים להשיג בזמן קצר יותר ממה שרוב האנשים משיגים במשך כל חייהם.</translation>
    </message>
    <message>
        <source>Your Duda Zizi Zadura is: </source>
        <translation>ה־Duda Zizi Zadura שלכם הוא: </translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>נא להזין את השם הפרטי</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>נא להזין את שם המשפחה</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>נא לבחור את יום הלידה</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>נא לבחור את חודש הלידה</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>נא לבחור את שנת הלידה</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>נא לבחור יום או חודש תקינים!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>נא לבחור יום או חודש תקינים!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>נא למלא את הפרטים הבאים:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>שם פרטי</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>שם אמצעי</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>שם משפחה</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>תאריך לידה</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;הבא</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>חודש הלידה</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>יום הלידה</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>שנת הלידה</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;עזרה מקוונת</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;ביקור באתר שלנו</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;חיפוש עדכונים לתוכנה</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;אודות התוכנה</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;תרומה</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>הרוויחו &amp;כסף ברשת</translation>
    </message>
    <message>
        <source>&amp;Licenses</source>
        <translation>&amp;רישיונות</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>התוכנה כבר פועלת</translation>
    </message>
</context>
<context>
    <name>PromotionLabels</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Runeforum Now</source>
        <translation>פורום הדיונים המיסטי הפופולרי ביותר ברשת. המקור הטוב ביותר לכל מה שמיסטי. בקרו ב־Runeforum עכשיו</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>מתגו את התוכנה במשותף עם האתר שלכם והגדילו את נאמנות גולשיו ואת התנועה אליו. כאן יופיעו שם האתר והקישור אליו. פרטים בתפריט „עזרה”. לחצו כאן למידע נוסף על מיתוג משותף.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>הזדמנות לעסק מהבית: הקימו עסק אינטרנטי משלכם והרוויחו כסף ברשת. קבלו את התוכנה הזו ממותגת כולה בשם האתר שלכם. לחצו כאן לפרטים נוספים.</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The web browser could not be started. To see the page, copy its address below into a web browser.</source>
        <translation>לא ניתן היה להפעיל את דפדפן האינטרנט. כדי לראות את הדף, העתיקו לדפדפן אינטרנט את כתובתו המופיעה למטה.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>השם שלכם</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>כתובת הדוא״ל שלכם</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>ההודעה שלכם</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>שם החבר</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>כתובת הדוא״ל של החבר</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>נא להזין שתי כתובות דוא״ל שונות</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>נא להזין כתובת דוא״ל תקינה</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>נא להזין את שמכם</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>נא להזין את כתובת הדוא״ל שלכם</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>נא להזין את ההודעה</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>נא להזין את שם החבר</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>נא להזין את כתובת הדוא״ל של החבר</translation>
    </message>
    <message>
        <source>Please Shorten Your Referral Details</source>
        <translation>נא לקצר את פרטי ההמלצה</translation>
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
        <translation>&amp;הדפסה</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;חזרה</translation>
    </message>
    <message>
        <source>Your reading</source>
        <translation>הפירוש שלכם</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>לא ניתן היה להדפיס את הפירוש.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>ייתכן שקיים עדכון לתוכנה הזו.
האם לחפש עדכון?</translation>
    </message>
</context>
</TS>
