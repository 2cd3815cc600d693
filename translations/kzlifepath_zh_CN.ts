<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Program icon</source>
        <translation>程序图标</translation>
    </message>
    <message>
        <source>KZ Duda Zizi Zadura Software helps you to calculate your life path number which refers to your native in-born qualities that would accompany you throughout your life. This software will help you to get an insight into the nature of your journey of life.</source>
        <translation>KZ Duda Zizi Zadura 软件帮助您计算自己的生命灵数。生命灵数代表您与生俱来、伴随一生的天赋特质。借助本软件，您可以深入了解自己人生旅程的本质。</translation>
    </message>
    <message>
        <source>Click here to visit Runeforum</source>
        <translation>点击此处访问 Runeforum</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>居家创业良机：开创属于您自己的网络事业，在网上赚钱。将本软件定制为您网站的专属品牌版本。</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation>点击此处了解详情。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>运行“%1 --help”查看选项。</translation>
    </message>
    <message>
        <source>Finds your life path number from your date of birth.</source>
        <translation>根据您的出生日期计算您的生命灵数。</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>显示此帮助。</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Program icon</source>
        <translation>程序图标</translation>
    </message>
    <message>
        <source>Click Here To Visit Runeforum Now</source>
        <translation>立即点击访问 Runeforum</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>推荐给朋友</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>立即推荐(&amp;N)</translation>
    </message>
    <message>
        <source>Download Zelvora</source>
        <translation>下载 Zelvora</translation>
    </message>
    <message>
        <source>Click Here To Visit Zelvora</source>
        <translation>点击此处访问 Zelvora</translation>
    </message>
    <message>
        <source>Zelvora, such as this can be created and maintained only with your support. The best way to support Runeforum is to visit Runeforum regularly and take part in the discussions and other activities on the board.</source>
        <translation>像这样的 Zelvora，只有在您的支持下才能开发和维护。支持 Runeforum 的最好方式，就是经常访问 Runeforum，参与论坛上的讨论和其他活动。</translation>
    </message>
    <message>
        <source>Visit Runeforum regularly. Support Runeforum by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Runeforum</source>
        <translation>请经常访问 Runeforum，参与讨论和其他活动，以此支持 Runeforum。如果没有您经常访问 Runeforum，这些软件就无法继续获得支持和维护。</translation>
    </message>
    <message>
        <source>Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum develop and maintain this software visit Runeforum regularly.</source>
        <translation>Runeforum 是一个完全免费的在线论坛，探讨一切神秘学话题。要帮助 Runeforum 开发和维护本软件，请经常访问 Runeforum。</translation>
    </message>
    <message>
        <source>Runeforum needs your help. All you need to do is visit Runeforum regularly and take part in the various discussions and activites to help us maintain and develop more Zelvora.</source>
        <translation>Runeforum 需要您的帮助。您只需经常访问 Runeforum，参与各种讨论和活动，就能帮助我们维护并开发更多 Zelvora。</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>电子邮件地址不能包含空格</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Zelvora. From a single software, we have now grown to become the world’s largest resource of zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.
All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family.</source>
        <translation>如果您喜欢本软件，一定也会对我们的其他 Zelvora 感兴趣。我们从最初的一款软件起步，如今已发展成为全球最大的 zelvora 资源库。无论是占星、通灵、塔罗、数字命理还是神秘学，我们在各个领域都有相应的程序，让用户可以根据自己的兴趣广泛选择。
Zelvora 系列的所有程序都简单易用，不仅趣味十足，而且内容丰富。今天就来试试吧，并与亲朋好友分享您的体验。</translation>
    </message>
    <message>
        <source>Visit Runeforum Now (opens its page in your browser)</source>
        <translation>立即访问 Runeforum（在浏览器中打开其页面）</translation>
    </message>
</context>
<context>
    <name>LifePath</name>
    <message>
        <source>This is one of the most important numbers. It is also known as the Life Direction Number, and it represents who you are at the moment of your birth. It outlines the good and the bad opportunities that will come your way, and the struggles you will face over a lifetime.</source>
        <translation>这是最重要的数字之一，也称为“人生方向数”，代表您出生那一刻的本来面貌。它勾勒出您一生中将遇到的良机与险境，以及您终其一生要面对的种种磨炼。</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You have strong individual desires and a real need for attention, and you will only feel at ease once you have learned to stand on your own feet. Leadership comes naturally to you: you are inventive, determined and happiest when you can set the course that others follow. You have a clear aptitude for business and are at your best when working for yourself or leading a team of your own. The road is not always easy, for shaking off dependence on other people can take a long time and a great deal of effort, but every step you take on your own makes you stronger and brings you closer to the person you are meant to be.</source>
        <translation>您的首要目标应是获得独立。您有强烈的个人愿望，也非常需要别人的关注，只有学会自立，您才会感到安心。领导力是您与生俱来的能力：您富有创造力、意志坚定，能为他人指明方向时最为快乐。您在商业方面颇具天赋，自己创业或带领自己的团队时最能发挥所长。这条路并不总是平坦，摆脱对他人的依赖可能需要很长时间和大量努力，但您独立迈出的每一步都会让您更强大，也让您更接近自己注定要成为的那个人。</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are honest and have a compromising nature, always ready to meet others halfway. Your sensitivity lets you sense what people feel, and you value balance and fairness in everything you do. You are able to see every viewpoint in a discussion, which makes you a natural peacemaker who settles disputes calmly and wisely. Your concern for others is genuine, and friends and family rely on your tact, your patience and your gentle support in difficult times.</source>
        <translation>您通常富有创造力，也会遵循一定的规矩。您为人诚实，懂得妥协，总是愿意与他人各退一步。敏锐的感受力让您能察觉别人的情绪，无论做什么，您都看重平衡与公平。讨论时您能兼顾各方观点，这让您成为天生的调解者，能冷静而明智地化解纷争。您对他人的关心发自内心，遇到困难时，亲友们都依赖您的体贴、耐心和温柔的支持。</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. The lessons of this path are about expressing yourself and using your talents with purpose. You are gifted in speech, and oratory and writing come easily to you, so people enjoy listening to you and reading what you write. Many with this number also show real ability in an art form such as music, painting, acting or design. Your cheerful, happy-go-lucky nature makes you good company and lifts the spirits of everyone around you, and it pays off handsomely when you stay focused and put your energy into one goal at a time.</source>
        <translation>您天生擅长带给别人欢乐，乐观开朗，极富创造力。这条道路的课题在于表达自我，并有目的地运用您的才华。您口才出众，演讲和写作对您来说都得心应手，所以人们喜欢听您说话，也爱读您写的文字。许多拥有这个数字的人在音乐、绘画、表演或设计等艺术领域也展现出真正的才能。您开朗、无忧无虑的性格让人乐于与您相处，能让身边每个人都精神振奋；只要您保持专注，一次把精力投入一个目标，就会获得丰厚的回报。</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You are dedicated to social activities and give your time willingly to the causes you believe in. Your will power is strong, and you do best when you use it in balance. You like to see a project through in your own way, from the first plan to the last detail, and you make your decisions calmly. Organising and planning are your strengths, and when a lucky opportunity comes along you are ready to take it and build something lasting.</source>
        <translation>生命灵数为 4 的人最可靠、最务实、最脚踏实地，是社会的中流砥柱。您热心投入社会活动，愿意为自己认同的事业付出时间。您的意志力很强，懂得适度运用时表现最好。您喜欢按照自己的方式把一件事从头做到尾，从最初的计划到最后的细节，而且总能冷静地做出决定。组织和规划是您的强项；当幸运的机会来临时，您已准备好把握它，并建立起长久的成就。</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You are drawn to research and philosophy and enjoy exploring new ideas from every angle. You prefer to live by your own ways rather than by the rules of others, and routine quickly bores you, so variety and change keep you alive. You communicate easily and have a gift for motivating other people, who are inspired by your enthusiasm. Your love of adventure leads you to travel, meet new people and try new things. The risk on this path is a lack of direction: with so many interests, you need to choose a goal and stick with it to make the most of your gifts.</source>
        <translation>生命灵数为 5 的人通常多才多艺、大胆而进取。您热衷于研究和哲学，喜欢从各个角度探索新想法。比起遵循别人的规则，您更喜欢按自己的方式生活；一成不变的日子很快会让您厌倦，变化和多样性才让您充满活力。您善于沟通，擅长激励他人，别人也会被您的热情所感染。对冒险的热爱让您四处旅行、结识新朋友、尝试新事物。这条道路的风险在于缺乏方向：兴趣广泛的您需要选定一个目标并坚持下去，才能充分发挥自己的天赋。</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You love to contribute to your community, and people often come to you for advice because you listen carefully and speak kindly. Be careful not to overload yourself with the problems of others, for you find it hard to say no. Compassion and generosity are at the heart of your nature. From an early age you have understood other people and their needs. Your devotion to social service is admirable, but keep it in balance so that it never harms your own family life and the people closest to you.</source>
        <translation>生命灵数 6 表示您有强烈的责任感。您乐于为社区做贡献，由于您总是认真倾听、说话温和，人们常常来向您寻求建议。您很难开口拒绝，所以要小心，别让别人的问题压得自己喘不过气。同情心和慷慨是您天性的核心。从小您就能理解他人及其需要。您对社会服务的投入令人钦佩，但要把握好分寸，不要因此影响自己的家庭生活和最亲近的人。</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. There is great depth to your thinking, and your intelligence draws you towards scientific research and the search for truth. You are also deeply spiritual and spend much time exploring your inner self. Your accuracy in judging situations and people is remarkable, and others value your quiet insight. Time alone helps you recharge and find answers.</source>
        <translation>您天性沉静而富有温情。您的思想深邃，聪明才智引领您走向科学研究和对真理的探索。您也有很深的灵性，常常花大量时间探索自己的内心。您判断形势和识人的准确度令人惊叹，别人也很看重您沉静的洞察力。独处的时光能帮助您恢复精力、找到答案。</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Power and success attract you, and you have the confidence and competitive spirit to achieve them. You prefer practical affairs to idle dreams and know how to turn ideas into results. Money, status and luxury matter to you, and you are willing to work hard to earn them. Yet your true goal is a significant life, one that leaves a mark, so use your strength wisely and share your success with others.</source>
        <translation>您非常重视物质，专注于学习如何满足这些需求。权力和成功吸引着您，而您也有实现它们的自信和好胜心。比起空想，您更喜欢务实的事务，懂得如何把想法变成成果。金钱、地位和奢华对您很重要，您也愿意为之努力打拼。然而，您真正的目标是过上有意义、能留下印记的人生，所以请明智地运用您的力量，并与他人分享您的成功。</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You are reliable and honourable, and you feel a deep sensitivity towards the whole world. Your energy and sense of responsibility carry you far. You have a real aptitude as a philosopher, a writer or a leader. Remember not to overwork yourself in the service of others; you help best when you also care for yourself.</source>
        <translation>生命灵数为 9 的人慷慨、充满爱心，天生怀有为人类服务的热忱。您可靠而正直，对整个世界怀有深切的感受。您的活力和责任感会带您走得很远。您颇具成为哲学家、作家或领导者的天赋。记住不要为了服务他人而过度劳累；照顾好自己，您才能更好地帮助别人。</translation>
    </message>
    <message>
        <source>This is a master number and is associated with spiritual awareness. You seek knowledge and spirituality beyond the ordinary, and you carry yourself with culture and good manners. You are an unusual person with much to offer the world. Your vision reaches further than most, and with it comes a gift for leadership that can inspire many people when you learn to trust it.</source>
        <translation>这是一个大师数，与灵性觉知相关。您追求超越寻常的知识与灵性，举止温文有礼、富有修养。您是与众不同的人，能为世界带来许多贡献。您的眼光比大多数人更长远，也因此拥有领导的天赋；当您学会信任这份天赋时，它能激励许多人。</translation>
    </message>
    <message>
        <source>The number 22 is the most powerful of all the Life Path numbers. It is also one of the hardest to live up to, for it asks a great deal of those who carry it. You have many talents and the ability to use them together. You are the master builder, able to turn big dreams into solid reality. Fame and recognition can come to you, but only through hard work and steady effort. When you apply yourself with patience, you can achieve more in a short time than most people manage in a whole lifetime.</source>
        <translation>22 是所有生命灵数中力量最强大的一个，也是最难驾驭的数字之一，因为它对拥有者要求极高。您才华众多，并且能够将它们融会贯通。您是“建筑大师”，能把宏大的梦想变成坚实的现实。名声和认可可能会降临到您身上，但唯有通过辛勤工作和持续努力才能得到。只要您耐心投入，就能在短时间内取得比大多数人一生还要多的成就。</translation>
    </message>
    <message>
        <source>Your Duda Zizi Zadura is: </source>
        <translation>您的 Duda Zizi Zadura 是：</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>请输入您的名字</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>请输入您的姓氏</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>请选择您的出生日</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>请选择您的出生月份</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>请选择您的出生年份</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>请选择正确的出生日或月份！</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>请选择正确的出生日或月份！</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>请填写以下信息：</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>中间名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>出生月份</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>出生日</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>出生年份</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>访问我们的网站(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>检查软件更新(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>关于本软件(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>捐赠(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>在线赚钱(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Licenses</source>
        <translation>许可证(&amp;L)</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>程序已在运行</translation>
    </message>
</context>
<context>
    <name>PromotionLabels</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Runeforum Now</source>
        <translation>最受欢迎的神秘学在线论坛，神秘学资源应有尽有。立即访问 Runeforum</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>为您的网站推出本软件的联名版，提升用户黏性和网站流量。在这里放上您网站的名称和链接。详情请参阅“帮助”。点击此处了解联名合作的更多信息。</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家创业良机：开创属于您自己的网络事业，在网上赚钱。将本软件定制为您网站的专属品牌版本。点击此处了解详情。</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The web browser could not be started. To see the page, copy its address below into a web browser.</source>
        <translation>无法启动网页浏览器。要查看该页面，请将下面的网址复制到网页浏览器中。</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>您的电子邮件地址</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>您的留言</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>朋友的姓名</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>朋友的电子邮件地址</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>请输入不同的电子邮件地址</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>请输入有效的电子邮件地址</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>请输入您的姓名</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>请输入您的电子邮件地址</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>请输入您的留言</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>请输入朋友的姓名</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>请输入朋友的电子邮件地址</translation>
    </message>
    <message>
        <source>Please Shorten Your Referral Details</source>
        <translation>请缩短您的推荐信息</translation>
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
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <source>Your reading</source>
        <translation>您的解读</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>无法打印这份解读。</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>本软件可能有可用的更新。
要检查更新吗？</translation>
    </message>
</context>
</TS>
