<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Program icon</source>
        <translation>Значок программы</translation>
    </message>
    <message>
        <source>KZ Duda Zizi Zadura Software helps you to calculate your life path number which refers to your native in-born qualities that would accompany you throughout your life. This software will help you to get an insight into the nature of your journey of life.</source>
        <translation>KZ Duda Zizi Zadura рассчитает Ваше число жизненного пути&#xa0;— оно отражает врождённые качества, которые будут сопровождать Вас всю жизнь. Программа поможет Вам глубже понять свой путь в жизни.</translation>
    </message>
    <message>
        <source>Click here to visit Runeforum</source>
        <translation>Нажмите здесь, чтобы посетить Runeforum</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Бизнес на дому: откройте своё дело в интернете и зарабатывайте онлайн. Получите эту программу полностью под маркой Вашего сайта.</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation> Подробнее&#xa0;— нажмите здесь.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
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
        <translation>Чтобы увидеть параметры, выполните «%1 --help».</translation>
    </message>
    <message>
        <source>Finds your life path number from your date of birth.</source>
        <translation>Рассчитывает Ваше число жизненного пути по дате рождения.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Показывает эту справку.</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Program icon</source>
        <translation>Значок программы</translation>
    </message>
    <message>
        <source>Click Here To Visit Runeforum Now</source>
        <translation>Посетите Runeforum прямо сейчас</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Порекомендуйте другу</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Порекомендуйте</translation>
    </message>
    <message>
        <source>Download Zelvora</source>
        <translation>Скачайте Zelvora</translation>
    </message>
    <message>
        <source>Click Here To Visit Zelvora</source>
        <translation>Перейдите на сайт Zelvora</translation>
    </message>
    <message>
        <source>Zelvora, such as this can be created and maintained only with your support. The best way to support Runeforum is to visit Runeforum regularly and take part in the discussions and other activities on the board.</source>
        <translation>Программы Zelvora, как эта, существуют только благодаря Вашей помощи. Лучший способ поддержать Runeforum&#xa0;— регулярно посещать его и участвовать в обсуждениях и жизни форума.</translation>
    </message>
    <message>
        <source>Visit Runeforum regularly. Support Runeforum by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Runeforum</source>
        <translation>Регулярно посещайте Runeforum. Поддержите Runeforum, участвуя в обсуждениях и жизни форума. Без Ваших регулярных посещений Runeforum эти программы невозможно поддерживать и развивать.</translation>
    </message>
    <message>
        <source>Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum develop and maintain this software visit Runeforum regularly.</source>
        <translation>Runeforum&#xa0;— это БЕСПЛАТНЫЙ онлайн-форум обо всём мистическом. Чтобы помочь Runeforum развивать и поддерживать эту программу, регулярно посещайте Runeforum.</translation>
    </message>
    <message>
        <source>Runeforum needs your help. All you need to do is visit Runeforum regularly and take part in the various discussions and activites to help us maintain and develop more Zelvora.</source>
        <translation>Runeforum нуждается в Вашей помощи. Регулярно посещайте Runeforum и участвуйте в обсуждениях&#xa0;— так Вы поможете нам развивать программы Zelvora и создавать новые.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Адрес электронной почты не может содержать пробелы</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Zelvora. From a single software, we have now grown to become the world’s largest resource of zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.
All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family.</source>
        <translation>Если Вам понравилась эта программа, Вас наверняка заинтересуют и другие наши программы Zelvora. Начав с одной программы, мы собрали крупнейшую в мире коллекцию программ Zelvora. Астрология, ясновидение, таро, нумерология или оккультизм&#xa0;— у нас есть программы во всех областях, и каждый найдёт что-то по душе.
Все программы Zelvora просты и удобны. Они не только увлекательны, но и очень познавательны. Попробуйте их сегодня и поделитесь впечатлениями с друзьями и близкими.</translation>
    </message>
    <message>
        <source>Visit Runeforum Now (opens its page in your browser)</source>
        <translation>Посетите Runeforum сейчас (страница откроется в браузере)</translation>
    </message>
</context>
<context>
    <name>LifePath</name>
    <message>
        <source>This is one of the most important numbers. It is also known as the Life Direction Number, and it represents who you are at the moment of your birth. It outlines the good and the bad opportunities that will come your way, and the struggles you will face over a lifetime.</source>
        <translation>Это одно из самых важных чисел. Его также называют числом жизненного направления; оно отражает Вашу суть в момент рождения. Оно описывает хорошие и плохие возможности, которые встретятся на Вашем пути, и трудности, с которыми Вам предстоит столкнуться в течение жизни.</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You have strong individual desires and a real need for attention, and you will only feel at ease once you have learned to stand on your own feet. Leadership comes naturally to you: you are inventive, determined and happiest when you can set the course that others follow. You have a clear aptitude for business and are at your best when working for yourself or leading a team of your own. The road is not always easy, for shaking off dependence on other people can take a long time and a great deal of effort, but every step you take on your own makes you stronger and brings you closer to the person you are meant to be.</source>
        <translation>Ваша главная цель&#xa0;— обрести независимость. У Вас сильные личные желания и настоящая потребность во внимании, и спокойно Вы будете чувствовать себя лишь тогда, когда научитесь стоять на собственных ногах. Роль лидера даётся Вам легко: Вы изобретательны, решительны и счастливее всего тогда, когда можете задавать курс, которому следуют другие. У Вас явные способности к бизнесу, и лучше всего Вы раскрываетесь, работая на себя или руководя собственной командой. Этот путь не всегда прост: перестать зависеть от других людей бывает нелегко, на это может уйти много времени и сил. Но каждый шаг, сделанный самостоятельно, делает Вас сильнее и приближает к тому человеку, которым Вам суждено стать.</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are honest and have a compromising nature, always ready to meet others halfway. Your sensitivity lets you sense what people feel, and you value balance and fairness in everything you do. You are able to see every viewpoint in a discussion, which makes you a natural peacemaker who settles disputes calmly and wisely. Your concern for others is genuine, and friends and family rely on your tact, your patience and your gentle support in difficult times.</source>
        <translation>Обычно Вы творческий человек и придерживаетесь определённых правил. Вы честны, склонны к компромиссу и всегда готовы пойти навстречу другим. Чуткость позволяет Вам понимать, что чувствуют люди, и во всём, что Вы делаете, Вы цените равновесие и справедливость. В споре Вы способны увидеть каждую точку зрения, и это даёт Вам природный дар миротворца, который спокойно и мудро улаживает разногласия. Ваша забота о других искренна, а друзья и родные в трудные времена полагаются на Ваш такт, терпение и бережную поддержку.</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. The lessons of this path are about expressing yourself and using your talents with purpose. You are gifted in speech, and oratory and writing come easily to you, so people enjoy listening to you and reading what you write. Many with this number also show real ability in an art form such as music, painting, acting or design. Your cheerful, happy-go-lucky nature makes you good company and lifts the spirits of everyone around you, and it pays off handsomely when you stay focused and put your energy into one goal at a time.</source>
        <translation>Вы умеете развлечь других, полны оптимизма и очень креативны. Уроки этого пути связаны с самовыражением и умением целенаправленно использовать свои таланты. У Вас дар слова: и ораторское искусство, и писательство даются Вам легко, поэтому людям нравится Вас слушать и читать то, что Вы пишете. Многие, кто идёт этим путём, также проявляют настоящий талант в каком-либо искусстве&#xa0;— музыке, живописи, актёрской игре или дизайне. Ваш весёлый, беззаботный нрав делает Вас приятной компанией и поднимает настроение всем вокруг, а когда Вы не распыляетесь и направляете энергию на одну цель, это приносит щедрые плоды.</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You are dedicated to social activities and give your time willingly to the causes you believe in. Your will power is strong, and you do best when you use it in balance. You like to see a project through in your own way, from the first plan to the last detail, and you make your decisions calmly. Organising and planning are your strengths, and when a lucky opportunity comes along you are ready to take it and build something lasting.</source>
        <translation>Число жизненного пути 4&#xa0;— это число самых надёжных, практичных и здравомыслящих людей, настоящей опоры общества. Вы преданы общественной деятельности и охотно отдаёте своё время делам, в которые верите. У Вас сильная воля, и лучших результатов Вы добиваетесь, когда проявляете её в меру. Вам нравится доводить проект до конца по-своему, от первого замысла до последней детали, и решения Вы принимаете спокойно. Организация и планирование&#xa0;— Ваши сильные стороны, и когда подворачивается удачная возможность, Вы готовы ею воспользоваться и создать что-то долговечное.</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You are drawn to research and philosophy and enjoy exploring new ideas from every angle. You prefer to live by your own ways rather than by the rules of others, and routine quickly bores you, so variety and change keep you alive. You communicate easily and have a gift for motivating other people, who are inspired by your enthusiasm. Your love of adventure leads you to travel, meet new people and try new things. The risk on this path is a lack of direction: with so many interests, you need to choose a goal and stick with it to make the most of your gifts.</source>
        <translation>С числом жизненного пути 5 Вы обычно разносторонне одарены, смелы и открыты новому. Вас привлекают исследования и философия, и Вам нравится рассматривать новые идеи со всех сторон. Вы предпочитаете жить по-своему, а не по чужим правилам, рутина быстро Вам надоедает, а разнообразие и перемены наполняют Вас жизнью. Вы легко находите общий язык с людьми и умеете их мотивировать: Ваш энтузиазм вдохновляет. Любовь к приключениям побуждает Вас путешествовать, знакомиться с новыми людьми и пробовать новое. Риск этого пути&#xa0;— разбросанность: при таком множестве интересов Вам нужно выбрать цель и держаться её, чтобы в полной мере раскрыть свои таланты.</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You love to contribute to your community, and people often come to you for advice because you listen carefully and speak kindly. Be careful not to overload yourself with the problems of others, for you find it hard to say no. Compassion and generosity are at the heart of your nature. From an early age you have understood other people and their needs. Your devotion to social service is admirable, but keep it in balance so that it never harms your own family life and the people closest to you.</source>
        <translation>Число жизненного пути 6 говорит о том, что у Вас сильно развито чувство ответственности. Вы любите приносить пользу своему окружению, и люди часто обращаются к Вам за советом, потому что Вы внимательно слушаете и говорите доброжелательно. Старайтесь не взваливать на себя чужие проблемы: Вам трудно сказать «нет». Сострадание и щедрость&#xa0;— основа Вашей натуры. С ранних лет Вы умеете понимать других людей и их потребности. Ваша преданность служению обществу достойна восхищения, но соблюдайте равновесие, чтобы она никогда не вредила Вашей семейной жизни и самым близким людям.</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. There is great depth to your thinking, and your intelligence draws you towards scientific research and the search for truth. You are also deeply spiritual and spend much time exploring your inner self. Your accuracy in judging situations and people is remarkable, and others value your quiet insight. Time alone helps you recharge and find answers.</source>
        <translation>По натуре Вы обычно спокойный и сердечный человек. Ваше мышление отличается большой глубиной, а ум влечёт Вас к научным исследованиям и поиску истины. Кроме того, Вы человек по-настоящему духовный и много времени посвящаете познанию своего внутреннего мира. Вы удивительно точно судите о ситуациях и людях, и окружающие ценят Вашу тихую проницательность. Время наедине с собой помогает Вам восстановить силы и найти ответы.</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Power and success attract you, and you have the confidence and competitive spirit to achieve them. You prefer practical affairs to idle dreams and know how to turn ideas into results. Money, status and luxury matter to you, and you are willing to work hard to earn them. Yet your true goal is a significant life, one that leaves a mark, so use your strength wisely and share your success with others.</source>
        <translation>Вы очень материалистичны и стремитесь понять, как удовлетворить свои потребности. Вас привлекают власть и успех, и у Вас есть уверенность в себе и дух соперничества, чтобы их добиться. Практические дела Вы предпочитаете пустым мечтам и умеете превращать идеи в результаты. Деньги, положение и роскошь важны для Вас, и Вы готовы усердно трудиться, чтобы их заработать. И всё же Ваша истинная цель&#xa0;— значимая жизнь, оставляющая след, поэтому используйте свою силу мудро и делитесь успехом с другими.</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You are reliable and honourable, and you feel a deep sensitivity towards the whole world. Your energy and sense of responsibility carry you far. You have a real aptitude as a philosopher, a writer or a leader. Remember not to overwork yourself in the service of others; you help best when you also care for yourself.</source>
        <translation>С числом жизненного пути 9 Вы щедры, полны любви и наделены врождённым стремлением служить человечеству. Вы надёжны и порядочны, и Вам свойственно глубокое сочувствие ко всему миру. Энергия и чувство ответственности помогут Вам многого достичь. У Вас настоящие способности к философии, писательству или руководству. Старайтесь не перетруждаться, помогая другим: Вы приносите больше пользы, когда заботитесь и о себе.</translation>
    </message>
    <message>
        <source>This is a master number and is associated with spiritual awareness. You seek knowledge and spirituality beyond the ordinary, and you carry yourself with culture and good manners. You are an unusual person with much to offer the world. Your vision reaches further than most, and with it comes a gift for leadership that can inspire many people when you learn to trust it.</source>
        <translation>Это мастер-число, связанное с духовным осознанием. Вы стремитесь к знаниям и духовности, выходящим за рамки обыденного, и отличаетесь культурой и хорошими манерами. Вы незаурядный человек, которому есть что дать миру. Ваше видение простирается дальше, чем у большинства, и вместе с ним приходит дар лидерства, способный вдохновить многих людей, когда Вы научитесь ему доверять.</translation>
    </message>
    <message>
        <source>The number 22 is the most powerful of all the Life Path numbers. It is also one of the hardest to live up to, for it asks a great deal of those who carry it. You have many talents and the ability to use them together. You are the master builder, able to turn big dreams into solid reality. Fame and recognition can come to you, but only through hard work and steady effort. When you apply yourself with patience, you can achieve more in a short time than most people manage in a whole lifetime.</source>
        <translation>Число 22&#xa0;— самое сильное из всех чисел жизненного пути. Вместе с тем это одно из самых трудных чисел: оно многого требует от тех, кому оно выпало. У Вас много талантов и умение сочетать их. Вы умеете строить по-крупному и превращать большие мечты в прочную реальность. Слава и признание могут прийти к Вам, но только через упорный труд и постоянные усилия. Проявляя терпение и усердие, Вы можете за короткое время достичь большего, чем большинство людей за всю жизнь.</translation>
    </message>
    <message>
        <source>Your Duda Zizi Zadura is: </source>
        <translation>Ваше число Duda Zizi Zadura: </translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Введите Ваше имя</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Введите Вашу фамилию</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>Выберите день рождения</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>Выберите месяц рождения</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>Выберите год рождения</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Выберите правильный день или месяц!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Выберите правильный день или месяц!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Заполните, пожалуйста, поля ниже:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>Отчество</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Месяц рождения</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Год рождения</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Справка в &amp;интернете</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Посетить наш сайт</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Проверить &amp;наличие обновлений</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Пожертвовать</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Заработать онлайн</translation>
    </message>
    <message>
        <source>&amp;Licenses</source>
        <translation>&amp;Лицензии</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>Программа уже запущена</translation>
    </message>
</context>
<context>
    <name>PromotionLabels</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Runeforum Now</source>
        <translation>Самый популярный онлайн-форум о мистике. Лучший ресурс обо всём мистическом. Посетите Runeforum прямо сейчас</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Программа под маркой Вашего сайта: больше трафика и постоянных посетителей. Здесь может быть Ваша ссылка. Подробности в «Справке». О совместном брендинге&#xa0;— здесь.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Бизнес на дому: откройте своё дело в интернете и зарабатывайте онлайн. Получите эту программу полностью под маркой Вашего сайта. Подробнее&#xa0;— нажмите здесь.</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The web browser could not be started. To see the page, copy its address below into a web browser.</source>
        <translation>Не удалось запустить браузер. Чтобы открыть страницу, скопируйте её адрес ниже в браузер.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ваш адрес электронной почты</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ваше сообщение</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Имя друга</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Адрес электронной почты друга</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Введите разные адреса электронной почты</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Введите правильный адрес электронной почты</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Введите Ваше имя</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Введите Ваш адрес электронной почты</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Введите Ваше сообщение</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Введите имя друга</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Введите адрес электронной почты друга</translation>
    </message>
    <message>
        <source>Please Shorten Your Referral Details</source>
        <translation>Сократите введённые данные</translation>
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
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Your reading</source>
        <translation>Ваше толкование</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>Не удалось напечатать толкование.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Возможно, доступно обновление этой программы.
Проверить наличие обновлений?</translation>
    </message>
</context>
</TS>
