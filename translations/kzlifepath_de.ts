<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>KZ Duda Zizi Zadura Software helps you to calculate your life path number which refers to your native in-born qualities that would accompany you throughout your life. This software will help you to get an insight into the nature of your journey of life.</source>
        <translation>Mit KZ Duda Zizi Zadura berechnen Sie Ihre Lebenszahl. Diese Zahl steht für die angeborenen Eigenschaften, die Sie Ihr ganzes Leben lang begleiten. So gewinnen Sie Einblick in das Wesen Ihres Lebenswegs.</translation>
    </message>
    <message>
        <source>Click here to visit Runeforum</source>
        <translation>Hier klicken und Runeforum besuchen</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Verdienen Sie Geld mit einem eigenen Internetgeschäft. Diese Software komplett unter Ihrer Marke.</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation> Hier klicken für Details.</translation>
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
        <translation>Mit „%1 --help“ sehen Sie die Optionen.</translation>
    </message>
    <message>
        <source>Finds your life path number from your date of birth.</source>
        <translation>Berechnet Ihre Lebenszahl aus Ihrem Geburtsdatum.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Click Here To Visit Runeforum Now</source>
        <translation>Jetzt klicken und Runeforum besuchen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Jetzt weiterempfehlen</translation>
    </message>
    <message>
        <source>Download Zelvora</source>
        <translation>Zelvora herunterladen</translation>
    </message>
    <message>
        <source>Click Here To Visit Zelvora</source>
        <translation>Hier klicken für Zelvora</translation>
    </message>
    <message>
        <source>Zelvora, such as this can be created and maintained only with your support. The best way to support Runeforum is to visit Runeforum regularly and take part in the discussions and other activities on the board.</source>
        <translation>Zelvora-Programme wie dieses gibt es nur mit Ihrer Unterstützung. Am besten unterstützen Sie Runeforum, indem Sie es regelmäßig besuchen und sich an Diskussionen und anderen Aktivitäten im Forum beteiligen.</translation>
    </message>
    <message>
        <source>Visit Runeforum regularly. Support Runeforum by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Runeforum</source>
        <translation>Besuchen Sie Runeforum regelmäßig und unterstützen Sie es, indem Sie an Diskussionen und Aktivitäten teilnehmen. Ohne Ihre regelmäßigen Besuche kann diese Software nicht gepflegt werden.</translation>
    </message>
    <message>
        <source>Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum develop and maintain this software visit Runeforum regularly.</source>
        <translation>Runeforum ist ein KOSTENLOSES Online-Forum für alles Mystische. Helfen Sie, diese Software zu pflegen: Besuchen Sie Runeforum regelmäßig.</translation>
    </message>
    <message>
        <source>Runeforum needs your help. All you need to do is visit Runeforum regularly and take part in the various discussions and activites to help us maintain and develop more Zelvora.</source>
        <translation>Runeforum braucht Ihre Hilfe: Besuchen Sie das Forum regelmäßig und beteiligen Sie sich an Diskussionen und Aktivitäten. So helfen Sie uns, Zelvora zu pflegen und auszubauen.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Die E-Mail-Adresse darf keine Leerzeichen enthalten</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Zelvora. From a single software, we have now grown to become the world’s largest resource of zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.
All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family.</source>
        <translation>Hat Ihnen dieses Programm gefallen? Dann interessieren Sie sich sicher auch für unsere anderen Zelvora-Programme. Aus einem einzigen Programm ist die weltweit größte Zelvora-Sammlung geworden. Ob Astrologie, Hellsehen, Tarot, Numerologie oder Okkultes – wir haben Programme für jeden Bereich und jedes Interesse.
Alle Zelvora-Programme sind einfach zu bedienen, machen Spaß und sind zugleich sehr informativ. Probieren Sie sie noch heute aus und erzählen Sie Freunden und Familie davon.</translation>
    </message>
    <message>
        <source>Visit Runeforum Now (opens its page in your browser)</source>
        <translation>Runeforum jetzt besuchen (öffnet die Seite in Ihrem Browser)</translation>
    </message>
</context>
<context>
    <name>LifePath</name>
    <message>
        <source>This is one of the most important numbers. It is also known as the Life Direction Number, and it represents who you are at the moment of your birth. It outlines the good and the bad opportunities that will come your way, and the struggles you will face over a lifetime.</source>
        <translation>Dies ist eine der wichtigsten Zahlen überhaupt. Man nennt sie auch Lebensrichtungszahl; sie zeigt, wer Sie im Moment Ihrer Geburt sind. Außerdem umreißt sie die guten und schlechten Gelegenheiten, die sich Ihnen bieten werden, und die Herausforderungen, denen Sie sich im Laufe Ihres Lebens stellen müssen.</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You have strong individual desires and a real need for attention, and you will only feel at ease once you have learned to stand on your own feet. Leadership comes naturally to you: you are inventive, determined and happiest when you can set the course that others follow. You have a clear aptitude for business and are at your best when working for yourself or leading a team of your own. The road is not always easy, for shaking off dependence on other people can take a long time and a great deal of effort, but every step you take on your own makes you stronger and brings you closer to the person you are meant to be.</source>
        <translation>Ihr wichtigstes Ziel sollte es sein, unabhängig zu werden. Sie haben ausgeprägte eigene Wünsche und ein echtes Bedürfnis nach Aufmerksamkeit, und Sie fühlen sich erst dann wohl, wenn Sie gelernt haben, auf eigenen Füßen zu stehen. Führung liegt Ihnen im Blut: Sie sind erfinderisch, entschlossen und am glücklichsten, wenn Sie den Kurs bestimmen können, dem andere folgen. Sie haben eine klare Begabung für geschäftliche Dinge und sind ganz in Ihrem Element, wenn Sie selbstständig arbeiten oder ein eigenes Team leiten. Der Weg ist nicht immer leicht, denn es kann lange dauern und viel Mühe kosten, sich aus der Abhängigkeit von anderen Menschen zu lösen. Doch jeder Schritt, den Sie aus eigener Kraft gehen, macht Sie stärker und bringt Sie dem Menschen näher, der Sie sein können.</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are honest and have a compromising nature, always ready to meet others halfway. Your sensitivity lets you sense what people feel, and you value balance and fairness in everything you do. You are able to see every viewpoint in a discussion, which makes you a natural peacemaker who settles disputes calmly and wisely. Your concern for others is genuine, and friends and family rely on your tact, your patience and your gentle support in difficult times.</source>
        <translation>Sie sind meist kreativ und halten sich an bestimmte Regeln. Sie sind ehrlich, kompromissbereit und kommen anderen gern auf halbem Weg entgegen. Dank Ihrer Feinfühligkeit spüren Sie, was andere Menschen empfinden, und bei allem, was Sie tun, legen Sie Wert auf Ausgewogenheit und Fairness. In einer Diskussion können Sie jeden Standpunkt nachvollziehen; das macht Sie zu einem geborenen Friedensstifter, der Streit ruhig und weise schlichtet. Ihre Anteilnahme an anderen ist echt, und Freunde und Familie verlassen sich in schwierigen Zeiten auf Ihr Taktgefühl, Ihre Geduld und Ihre sanfte Unterstützung.</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. The lessons of this path are about expressing yourself and using your talents with purpose. You are gifted in speech, and oratory and writing come easily to you, so people enjoy listening to you and reading what you write. Many with this number also show real ability in an art form such as music, painting, acting or design. Your cheerful, happy-go-lucky nature makes you good company and lifts the spirits of everyone around you, and it pays off handsomely when you stay focused and put your energy into one goal at a time.</source>
        <translation>Sie unterhalten andere gern, sind optimistisch und sehr kreativ. Auf diesem Lebensweg lernen Sie, sich auszudrücken und Ihre Talente gezielt einzusetzen. Sie sind sprachlich begabt, Reden und Schreiben fallen Ihnen leicht, und so hört man Ihnen gern zu und liest gern, was Sie schreiben. Viele Menschen mit dieser Zahl zeigen zudem echtes Talent für eine Kunstform wie Musik, Malerei, Schauspiel oder Design. Ihre fröhliche, unbekümmerte Art macht Sie zu einer angenehmen Gesellschaft und hebt die Stimmung aller in Ihrer Umgebung. Besonders reich belohnt werden Sie, wenn Sie konzentriert bleiben und Ihre Energie immer nur auf ein Ziel richten.</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You are dedicated to social activities and give your time willingly to the causes you believe in. Your will power is strong, and you do best when you use it in balance. You like to see a project through in your own way, from the first plan to the last detail, and you make your decisions calmly. Organising and planning are your strengths, and when a lucky opportunity comes along you are ready to take it and build something lasting.</source>
        <translation>Die Lebenszahl 4 bringt die zuverlässigsten, praktischsten und bodenständigsten Menschen hervor – die tragenden Säulen der Gesellschaft. Sie engagieren sich mit Hingabe für soziale Aufgaben und setzen Ihre Zeit bereitwillig für Anliegen ein, an die Sie glauben. Ihre Willenskraft ist stark, und am besten fahren Sie, wenn Sie sie mit Maß einsetzen. Sie führen ein Projekt gern auf Ihre eigene Weise zu Ende, vom ersten Plan bis zum letzten Detail, und treffen Ihre Entscheidungen in aller Ruhe. Organisieren und Planen sind Ihre Stärken, und wenn sich eine glückliche Gelegenheit bietet, sind Sie bereit, sie zu ergreifen und etwas Dauerhaftes aufzubauen.</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You are drawn to research and philosophy and enjoy exploring new ideas from every angle. You prefer to live by your own ways rather than by the rules of others, and routine quickly bores you, so variety and change keep you alive. You communicate easily and have a gift for motivating other people, who are inspired by your enthusiasm. Your love of adventure leads you to travel, meet new people and try new things. The risk on this path is a lack of direction: with so many interests, you need to choose a goal and stick with it to make the most of your gifts.</source>
        <translation>Mit der Lebenszahl 5 sind Sie meist vielseitig begabt, mutig und fortschrittlich. Sie fühlen sich zu Forschung und Philosophie hingezogen und betrachten neue Ideen gern von allen Seiten. Sie leben lieber nach Ihren eigenen Vorstellungen als nach den Regeln anderer, und Routine langweilt Sie schnell – Abwechslung und Veränderung halten Sie lebendig. Sie kommunizieren mühelos und haben die Gabe, andere Menschen zu motivieren, die sich von Ihrer Begeisterung mitreißen lassen. Ihre Abenteuerlust bringt Sie dazu, zu reisen, neue Menschen kennenzulernen und Neues auszuprobieren. Die Gefahr auf diesem Weg ist Ziellosigkeit: Bei so vielen Interessen müssen Sie sich für ein Ziel entscheiden und daran festhalten, um das Beste aus Ihren Begabungen zu machen.</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You love to contribute to your community, and people often come to you for advice because you listen carefully and speak kindly. Be careful not to overload yourself with the problems of others, for you find it hard to say no. Compassion and generosity are at the heart of your nature. From an early age you have understood other people and their needs. Your devotion to social service is admirable, but keep it in balance so that it never harms your own family life and the people closest to you.</source>
        <translation>Die Lebenszahl 6 zeigt, dass Sie ein ausgeprägtes Verantwortungsgefühl haben. Sie leisten gern Ihren Beitrag für die Gemeinschaft, und andere suchen oft Ihren Rat, weil Sie aufmerksam zuhören und freundliche Worte finden. Achten Sie darauf, sich nicht zu viele Probleme anderer aufzubürden, denn es fällt Ihnen schwer, Nein zu sagen. Mitgefühl und Großzügigkeit bilden den Kern Ihres Wesens. Schon früh haben Sie andere Menschen und ihre Bedürfnisse verstanden. Ihr soziales Engagement ist bewundernswert, doch halten Sie es im Gleichgewicht, damit es nie Ihrem eigenen Familienleben und den Menschen schadet, die Ihnen am nächsten stehen.</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. There is great depth to your thinking, and your intelligence draws you towards scientific research and the search for truth. You are also deeply spiritual and spend much time exploring your inner self. Your accuracy in judging situations and people is remarkable, and others value your quiet insight. Time alone helps you recharge and find answers.</source>
        <translation>Sie sind von Natur aus meist ruhig und liebevoll. Ihr Denken hat große Tiefe, und Ihr Verstand zieht Sie zur wissenschaftlichen Forschung und zur Suche nach der Wahrheit. Zugleich sind Sie sehr spirituell und verbringen viel Zeit damit, Ihr Inneres zu erforschen. Sie beurteilen Situationen und Menschen mit bemerkenswerter Treffsicherheit, und andere schätzen Ihren stillen Scharfsinn. Zeit für sich allein hilft Ihnen, neue Kraft zu schöpfen und Antworten zu finden.</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Power and success attract you, and you have the confidence and competitive spirit to achieve them. You prefer practical affairs to idle dreams and know how to turn ideas into results. Money, status and luxury matter to you, and you are willing to work hard to earn them. Yet your true goal is a significant life, one that leaves a mark, so use your strength wisely and share your success with others.</source>
        <translation>Sie haben ausgeprägte materielle Bedürfnisse und konzentrieren sich darauf, Wege zu finden, sie zu erfüllen. Macht und Erfolg ziehen Sie an, und Sie besitzen das Selbstvertrauen und den Ehrgeiz, sie zu erreichen. Praktische Angelegenheiten sind Ihnen lieber als müßige Träumereien, und Sie wissen, wie man Ideen in Ergebnisse umsetzt. Geld, Ansehen und Luxus sind Ihnen wichtig, und Sie sind bereit, hart dafür zu arbeiten. Doch Ihr eigentliches Ziel ist ein bedeutsames Leben, das Spuren hinterlässt. Setzen Sie Ihre Stärke daher klug ein und teilen Sie Ihren Erfolg mit anderen.</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You are reliable and honourable, and you feel a deep sensitivity towards the whole world. Your energy and sense of responsibility carry you far. You have a real aptitude as a philosopher, a writer or a leader. Remember not to overwork yourself in the service of others; you help best when you also care for yourself.</source>
        <translation>Mit der Lebenszahl 9 sind Sie großzügig und liebevoll und haben den angeborenen Drang, der Menschheit zu dienen. Zudem sind Sie zuverlässig und ehrenhaft und empfinden tiefes Mitgefühl für die ganze Welt. Ihre Energie und Ihr Verantwortungsbewusstsein bringen Sie weit. Sie haben echtes Talent für die Philosophie, das Schreiben oder die Führung anderer. Achten Sie darauf, sich im Dienst an anderen nicht zu überfordern; Sie helfen am besten, wenn Sie auch für sich selbst sorgen.</translation>
    </message>
    <message>
        <source>This is a master number and is associated with spiritual awareness. You seek knowledge and spirituality beyond the ordinary, and you carry yourself with culture and good manners. You are an unusual person with much to offer the world. Your vision reaches further than most, and with it comes a gift for leadership that can inspire many people when you learn to trust it.</source>
        <translation>Dies ist eine Meisterzahl, die mit spirituellem Bewusstsein verbunden ist. Sie streben nach Wissen und Spiritualität jenseits des Gewöhnlichen und treten kultiviert und mit guten Umgangsformen auf. Sie sind ein außergewöhnlicher Mensch und haben der Welt viel zu geben. Ihr Blick reicht weiter als der der meisten anderen, und damit geht eine Begabung zur Führung einher, die viele Menschen inspirieren kann, wenn Sie lernen, ihr zu vertrauen.</translation>
    </message>
    <message>
        <source>The number 22 is the most powerful of all the Life Path numbers. It is also one of the hardest to live up to, for it asks a great deal of those who carry it. You have many talents and the ability to use them together. You are the master builder, able to turn big dreams into solid reality. Fame and recognition can come to you, but only through hard work and steady effort. When you apply yourself with patience, you can achieve more in a short time than most people manage in a whole lifetime.</source>
        <translation>Die 22 ist die stärkste aller Lebenszahlen. Zugleich ist sie eine der anspruchsvollsten, denn sie verlangt denen, die sie tragen, sehr viel ab. Sie haben viele Talente und die Fähigkeit, sie miteinander zu verbinden. Sie sind ein Meister des Aufbaus und können große Träume in handfeste Wirklichkeit verwandeln. Ruhm und Anerkennung können Ihnen zuteilwerden, aber nur durch harte Arbeit und beständigen Einsatz. Wenn Sie geduldig und beharrlich bei der Sache bleiben, können Sie in kurzer Zeit mehr erreichen als die meisten Menschen in ihrem ganzen Leben.</translation>
    </message>
    <message>
        <source>Your Duda Zizi Zadura is: </source>
        <translation>Ihre Duda Zizi Zadura lautet: </translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Bitte geben Sie Ihren Vornamen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Bitte geben Sie Ihren Nachnamen ein</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>Bitte wählen Sie Ihren Geburtstag aus</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>Bitte wählen Sie Ihren Geburtsmonat aus</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>Bitte wählen Sie Ihr Geburtsjahr aus</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte wählen Sie einen gültigen Tag oder Monat aus!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Bitte wählen Sie einen gültigen Tag oder Monat aus!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Bitte füllen Sie die folgenden Felder aus:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>Zweitname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Unsere &amp;Website besuchen</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Nach Software-&amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber die Software</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Online Geld verdienen</translation>
    </message>
    <message>
        <source>&amp;Licenses</source>
        <translation>&amp;Lizenzen</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>Die Anwendung wird bereits ausgeführt</translation>
    </message>
</context>
<context>
    <name>PromotionLabels</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Runeforum Now</source>
        <translation>Das beliebteste Online-Forum für Mystik. Die beste Quelle für alles Mystische. Jetzt Runeforum besuchen</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Co-Branding für Ihre Website: mehr und treuere Besucher. Hier ist Platz für Name und Link Ihrer Website. Details unter „Hilfe“. Mehr zum Co-Branding: hier klicken.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Verdienen Sie Geld mit einem eigenen Internetgeschäft. Diese Software komplett unter Ihrer Marke. Hier klicken für Details.</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The web browser could not be started. To see the page, copy its address below into a web browser.</source>
        <translation>Der Webbrowser konnte nicht gestartet werden. Um die Seite zu sehen, kopieren Sie ihre Adresse unten in einen Webbrowser.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name Ihres Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse Ihres Freundes</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie unterschiedliche E-Mail-Adressen ein</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte geben Sie die E-Mail-Adresse Ihres Freundes ein</translation>
    </message>
    <message>
        <source>Please Shorten Your Referral Details</source>
        <translation>Bitte kürzen Sie Ihre Angaben zur Empfehlung</translation>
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
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Your reading</source>
        <translation>Ihre Deutung</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>Die Deutung konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Möglicherweise ist ein Update für diese Software verfügbar.
Möchten Sie jetzt nach Updates suchen?</translation>
    </message>
</context>
</TS>
