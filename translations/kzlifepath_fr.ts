<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>KZ Duda Zizi Zadura Software helps you to calculate your life path number which refers to your native in-born qualities that would accompany you throughout your life. This software will help you to get an insight into the nature of your journey of life.</source>
        <translation>Le logiciel KZ Duda Zizi Zadura vous aide à calculer votre nombre du chemin de vie, qui reflète les qualités innées qui vous accompagneront toute votre vie. Il vous aidera à mieux comprendre la nature de votre parcours de vie.</translation>
    </message>
    <message>
        <source>Click here to visit Runeforum</source>
        <translation>Cliquez ici pour visiter Runeforum</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Travaillez à domicile&#xa0;: créez votre activité sur Internet et gagnez de l’argent. Obtenez ce logiciel entièrement à votre marque.</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation> Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Lancez «&#xa0;%1 --help&#xa0;» pour voir les options.</translation>
    </message>
    <message>
        <source>Finds your life path number from your date of birth.</source>
        <translation>Calcule votre nombre du chemin de vie à partir de votre date de naissance.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Click Here To Visit Runeforum Now</source>
        <translation>Cliquez ici pour visiter Runeforum</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recommander maintenant</translation>
    </message>
    <message>
        <source>Download Zelvora</source>
        <translation>Télécharger Zelvora</translation>
    </message>
    <message>
        <source>Click Here To Visit Zelvora</source>
        <translation>Cliquez pour visiter Zelvora</translation>
    </message>
    <message>
        <source>Zelvora, such as this can be created and maintained only with your support. The best way to support Runeforum is to visit Runeforum regularly and take part in the discussions and other activities on the board.</source>
        <translation>Les Zelvora comme celui-ci n’existent que grâce à votre soutien. La meilleure façon de soutenir Runeforum est de le visiter régulièrement et de participer aux discussions et autres activités du forum.</translation>
    </message>
    <message>
        <source>Visit Runeforum regularly. Support Runeforum by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Runeforum</source>
        <translation>Visitez Runeforum régulièrement. Soutenez-le en participant aux discussions et autres activités. Sans vos visites régulières sur Runeforum, ces logiciels ne pourraient pas être maintenus.</translation>
    </message>
    <message>
        <source>Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum develop and maintain this software visit Runeforum regularly.</source>
        <translation>Runeforum est un forum GRATUIT consacré à l’ésotérisme. Pour aider Runeforum à développer et maintenir ce logiciel, visitez-le régulièrement.</translation>
    </message>
    <message>
        <source>Runeforum needs your help. All you need to do is visit Runeforum regularly and take part in the various discussions and activites to help us maintain and develop more Zelvora.</source>
        <translation>Runeforum a besoin de vous. Visitez-le régulièrement et participez aux discussions et activités&#xa0;: vous nous aiderez à maintenir et à développer d’autres Zelvora.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>L’adresse e-mail ne peut pas contenir d’espace</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Zelvora. From a single software, we have now grown to become the world’s largest resource of zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.
All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family.</source>
        <translation>Si vous avez aimé ce logiciel, nos autres Zelvora vous intéresseront sûrement. Partis d’un seul logiciel, nous sommes devenus la plus grande source de Zelvora au monde. Astrologie, voyance, tarot, numérologie ou ésotérisme&#xa0;: nos programmes couvrent tous les domaines et offrent un large choix selon vos centres d’intérêt.
Tous les programmes de la gamme Zelvora sont simples à utiliser. Ludiques, ils sont aussi très instructifs. Essayez-les dès aujourd’hui et partagez votre expérience avec vos proches.</translation>
    </message>
    <message>
        <source>Visit Runeforum Now (opens its page in your browser)</source>
        <translation>Visiter Runeforum maintenant (ouvre sa page dans votre navigateur)</translation>
    </message>
</context>
<context>
    <name>LifePath</name>
    <message>
        <source>This is one of the most important numbers. It is also known as the Life Direction Number, and it represents who you are at the moment of your birth. It outlines the good and the bad opportunities that will come your way, and the struggles you will face over a lifetime.</source>
        <translation>C’est l’un des nombres les plus importants. Également appelé nombre de direction de vie, il représente qui vous êtes au moment de votre naissance. Il décrit les bonnes et les mauvaises occasions qui se présenteront à vous, ainsi que les difficultés que vous affronterez tout au long de votre vie.</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You have strong individual desires and a real need for attention, and you will only feel at ease once you have learned to stand on your own feet. Leadership comes naturally to you: you are inventive, determined and happiest when you can set the course that others follow. You have a clear aptitude for business and are at your best when working for yourself or leading a team of your own. The road is not always easy, for shaking off dependence on other people can take a long time and a great deal of effort, but every step you take on your own makes you stronger and brings you closer to the person you are meant to be.</source>
        <translation>Votre objectif principal devrait être de conquérir votre indépendance. Vous avez de fortes aspirations personnelles et un réel besoin d’attention, et vous ne vous sentirez à l’aise qu’une fois que vous aurez appris à voler de vos propres ailes. L’art de diriger vous vient naturellement&#xa0;: vous faites preuve d’inventivité et de détermination, et c’est en fixant le cap que les autres suivront que vous vous épanouissez le plus. Vous avez de réelles aptitudes pour les affaires et donnez le meilleur de vous-même lorsque vous travaillez à votre compte ou dirigez votre propre équipe. La route n’est pas toujours facile, car se libérer de la dépendance envers les autres peut demander beaucoup de temps et d’efforts, mais chaque pas que vous faites par vos propres moyens vous donne de la force et vous rapproche de la personne que votre destin vous appelle à devenir.</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are honest and have a compromising nature, always ready to meet others halfway. Your sensitivity lets you sense what people feel, and you value balance and fairness in everything you do. You are able to see every viewpoint in a discussion, which makes you a natural peacemaker who settles disputes calmly and wisely. Your concern for others is genuine, and friends and family rely on your tact, your patience and your gentle support in difficult times.</source>
        <translation>D’ordinaire, vous faites preuve de créativité tout en respectant certaines règles. Honnête, vous avez le sens du compromis et savez toujours faire un pas vers les autres. Votre sensibilité vous permet de percevoir ce que ressentent les gens, et vous attachez de l’importance à l’équilibre et à l’équité dans tout ce que vous faites. Dans une discussion, vous savez voir tous les points de vue, ce qui vous donne un talent naturel pour la médiation&#xa0;: vous savez régler les différends avec calme et sagesse. Votre attention aux autres est sincère, et vos amis comme votre famille comptent sur votre tact, votre patience et votre soutien bienveillant dans les moments difficiles.</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. The lessons of this path are about expressing yourself and using your talents with purpose. You are gifted in speech, and oratory and writing come easily to you, so people enjoy listening to you and reading what you write. Many with this number also show real ability in an art form such as music, painting, acting or design. Your cheerful, happy-go-lucky nature makes you good company and lifts the spirits of everyone around you, and it pays off handsomely when you stay focused and put your energy into one goal at a time.</source>
        <translation>Vous avez le goût du spectacle, un optimisme communicatif et une grande créativité. Les leçons de ce chemin portent sur l’expression de soi et sur l’usage réfléchi de vos talents. Vous avez le don de la parole&#x202f;; l’éloquence et l’écriture vous viennent facilement, si bien que l’on aime vous écouter et lire ce que vous écrivez. Beaucoup de personnes qui suivent ce chemin montrent aussi un réel talent pour une forme d’art comme la musique, la peinture, le théâtre ou le design. Votre nature joyeuse et insouciante fait de vous une compagnie agréable et met du baume au cœur de tout votre entourage&#x202f;; elle devient un atout précieux lorsque vous gardez le cap et consacrez votre énergie à un seul objectif à la fois.</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You are dedicated to social activities and give your time willingly to the causes you believe in. Your will power is strong, and you do best when you use it in balance. You like to see a project through in your own way, from the first plan to the last detail, and you make your decisions calmly. Organising and planning are your strengths, and when a lucky opportunity comes along you are ready to take it and build something lasting.</source>
        <translation>Le chemin de vie 4 caractérise les personnes les plus fiables, les plus pragmatiques et les plus ancrées dans le réel qui soient&#xa0;: les piliers de la société. Vous vous consacrez aux activités sociales et donnez volontiers de votre temps aux causes auxquelles vous croyez. Votre volonté est forte, et c’est en l’exerçant avec mesure que vous réussissez le mieux. Vous aimez mener un projet à bien à votre manière, de la première ébauche jusqu’au dernier détail, et vous prenez vos décisions avec calme. L’organisation et la planification sont vos points forts, et lorsqu’une occasion favorable se présente, vous savez la saisir pour bâtir quelque chose de durable.</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You are drawn to research and philosophy and enjoy exploring new ideas from every angle. You prefer to live by your own ways rather than by the rules of others, and routine quickly bores you, so variety and change keep you alive. You communicate easily and have a gift for motivating other people, who are inspired by your enthusiasm. Your love of adventure leads you to travel, meet new people and try new things. The risk on this path is a lack of direction: with so many interests, you need to choose a goal and stick with it to make the most of your gifts.</source>
        <translation>Le chemin de vie 5 est en général celui des personnes très polyvalentes, audacieuses et tournées vers l’avenir. La recherche et la philosophie vous attirent, et vous aimez explorer les idées nouvelles sous tous les angles. Vous préférez vivre à votre façon plutôt que selon les règles des autres&#x202f;; la routine vous ennuie vite, et ce sont la variété et le changement qui vous font vibrer. Vous communiquez facilement et avez le don de motiver les autres, que votre enthousiasme inspire. Votre goût de l’aventure vous pousse à voyager, à rencontrer de nouvelles personnes et à essayer de nouvelles choses. Le risque de ce chemin est le manque de direction&#xa0;: avec tant de centres d’intérêt, vous devez choisir un objectif et vous y tenir pour tirer le meilleur parti de vos dons.</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You love to contribute to your community, and people often come to you for advice because you listen carefully and speak kindly. Be careful not to overload yourself with the problems of others, for you find it hard to say no. Compassion and generosity are at the heart of your nature. From an early age you have understood other people and their needs. Your devotion to social service is admirable, but keep it in balance so that it never harms your own family life and the people closest to you.</source>
        <translation>Le chemin de vie 6 indique que vous avez un grand sens des responsabilités. Vous aimez contribuer à la vie de votre communauté, et l’on vient souvent vous demander conseil, car vous écoutez attentivement et parlez avec bienveillance. Veillez à ne pas vous surcharger des problèmes des autres, car vous avez du mal à dire non. La compassion et la générosité sont au cœur de votre nature. Dès votre plus jeune âge, vous avez compris les autres et leurs besoins. Votre dévouement au service d’autrui est admirable, mais sachez garder la mesure pour qu’il ne nuise jamais à votre vie de famille ni à vos proches.</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. There is great depth to your thinking, and your intelligence draws you towards scientific research and the search for truth. You are also deeply spiritual and spend much time exploring your inner self. Your accuracy in judging situations and people is remarkable, and others value your quiet insight. Time alone helps you recharge and find answers.</source>
        <translation>Vous êtes plutôt d’un naturel calme et affectueux. Votre pensée est d’une grande profondeur, et votre intelligence vous porte vers la recherche scientifique et la quête de la vérité. Vous avez aussi une profonde spiritualité et consacrez beaucoup de temps à explorer votre monde intérieur. Vous jugez les situations et les personnes avec une justesse remarquable, et les autres apprécient votre perspicacité discrète. Les moments de solitude vous aident à recharger vos batteries et à trouver des réponses.</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Power and success attract you, and you have the confidence and competitive spirit to achieve them. You prefer practical affairs to idle dreams and know how to turn ideas into results. Money, status and luxury matter to you, and you are willing to work hard to earn them. Yet your true goal is a significant life, one that leaves a mark, so use your strength wisely and share your success with others.</source>
        <translation>Vous avez un fort penchant matérialiste et vous cherchez avant tout les moyens de le satisfaire. Le pouvoir et la réussite vous attirent, et vous avez l’assurance et l’esprit de compétition nécessaires pour les atteindre. Vous préférez les affaires concrètes aux vaines rêveries et savez transformer les idées en résultats. L’argent, le statut social et le luxe comptent pour vous, et vous n’hésitez pas à travailler dur pour les obtenir. Pourtant, votre véritable but est une vie qui compte, une vie qui laisse une empreinte&#x202f;; utilisez donc votre force avec sagesse et partagez votre réussite avec les autres.</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You are reliable and honourable, and you feel a deep sensitivity towards the whole world. Your energy and sense of responsibility carry you far. You have a real aptitude as a philosopher, a writer or a leader. Remember not to overwork yourself in the service of others; you help best when you also care for yourself.</source>
        <translation>Le chemin de vie 9 est celui des personnes généreuses, aimantes et animées d’un désir inné de servir l’humanité. Vous êtes fiable et honorable, et vous éprouvez une profonde sensibilité envers le monde entier. Votre énergie et votre sens des responsabilités vous mènent loin. Vous avez de réelles aptitudes pour la philosophie, l’écriture ou l’art de guider les autres. Veillez à ne pas vous épuiser au service d’autrui&#xa0;: vous aidez d’autant mieux que vous prenez aussi soin de vous.</translation>
    </message>
    <message>
        <source>This is a master number and is associated with spiritual awareness. You seek knowledge and spirituality beyond the ordinary, and you carry yourself with culture and good manners. You are an unusual person with much to offer the world. Your vision reaches further than most, and with it comes a gift for leadership that can inspire many people when you learn to trust it.</source>
        <translation>C’est un nombre maître, associé à l’éveil spirituel. Vous recherchez une connaissance et une spiritualité qui dépassent l’ordinaire, et vous faites preuve de culture et de savoir-vivre. Vous êtes une personne hors du commun, qui a beaucoup à offrir au monde. Votre vision porte plus loin que celle de la plupart des gens, et elle s’accompagne d’un don pour guider les autres, capable d’inspirer de nombreuses personnes dès que vous apprenez à vous y fier.</translation>
    </message>
    <message>
        <source>The number 22 is the most powerful of all the Life Path numbers. It is also one of the hardest to live up to, for it asks a great deal of those who carry it. You have many talents and the ability to use them together. You are the master builder, able to turn big dreams into solid reality. Fame and recognition can come to you, but only through hard work and steady effort. When you apply yourself with patience, you can achieve more in a short time than most people manage in a whole lifetime.</source>
        <translation>Le 22 est le plus puissant de tous les nombres du chemin de vie. C’est aussi l’un des plus difficiles à assumer, car il exige beaucoup de ceux qui le portent. Vous avez de nombreux talents et la capacité de les combiner. Vous avez l’art de bâtir&#xa0;: vous savez transformer de grands rêves en une réalité solide. La célébrité et la reconnaissance peuvent venir à vous, mais seulement au prix d’un travail acharné et d’efforts soutenus. Lorsque vous vous investissez avec patience, vous pouvez accomplir en peu de temps plus que la plupart des gens en toute une vie.</translation>
    </message>
    <message>
        <source>Your Duda Zizi Zadura is: </source>
        <translation>Votre Duda Zizi Zadura est&#xa0;: </translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Veuillez saisir votre prénom</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Veuillez saisir votre nom de famille</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>Veuillez choisir votre jour de naissance</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>Veuillez choisir votre mois de naissance</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>Veuillez choisir votre année de naissance</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Veuillez choisir un jour ou un mois valide&#x202f;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Veuillez choisir un jour ou un mois valide&#x202f;!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Veuillez remplir les champs ci-dessous&#xa0;:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>Autre prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gagner de l’argent en ligne</translation>
    </message>
    <message>
        <source>&amp;Licenses</source>
        <translation>Li&amp;cences</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>L’application est déjà en cours d’exécution</translation>
    </message>
</context>
<context>
    <name>PromotionLabels</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Runeforum Now</source>
        <translation>Le forum ésotérique le plus fréquenté du Web. Tout sur le mysticisme. Visitez Runeforum dès maintenant&#x202f;!</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Associez votre site à ce logiciel. Fidélisez vos visiteurs et augmentez votre trafic. Affichez ici le nom et le lien de votre site. Voir «&#xa0;Aide&#xa0;». Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Travaillez à domicile&#xa0;: créez votre activité sur Internet et gagnez de l’argent. Obtenez ce logiciel entièrement à votre marque. Cliquez ici pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The web browser could not be started. To see the page, copy its address below into a web browser.</source>
        <translation>Le navigateur web n’a pas pu être lancé. Pour voir la page, copiez son adresse ci-dessous dans un navigateur web.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Adresse e-mail de votre ami</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir des adresses e-mail différentes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Veuillez saisir votre adresse e-mail</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre ami</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Veuillez saisir l’adresse e-mail de votre ami</translation>
    </message>
    <message>
        <source>Please Shorten Your Referral Details</source>
        <translation>Veuillez raccourcir les informations de recommandation</translation>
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
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Your reading</source>
        <translation>Votre interprétation</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>L’interprétation n’a pas pu être imprimée.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.
Voulez-vous rechercher une mise à jour&#x202f;?</translation>
    </message>
</context>
</TS>
