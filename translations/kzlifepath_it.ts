<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
    </message>
    <message>
        <source>KZ Duda Zizi Zadura Software helps you to calculate your life path number which refers to your native in-born qualities that would accompany you throughout your life. This software will help you to get an insight into the nature of your journey of life.</source>
        <translation>Con KZ Duda Zizi Zadura calcoli il tuo numero del percorso di vita, che rappresenta le qualità innate destinate ad accompagnarti per tutta l’esistenza. Il programma ti aiuterà a comprendere la natura del tuo cammino.</translation>
    </message>
    <message>
        <source>Click here to visit Runeforum</source>
        <translation>Fai clic qui per visitare Runeforum</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Opportunità di lavoro da casa: avvia la tua attività su Internet e guadagna online. Ottieni questo programma con il marchio del tuo sito.</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation> Fai clic qui per i dettagli.</translation>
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
        <translation>Esegui «%1 --help» per vedere le opzioni.</translation>
    </message>
    <message>
        <source>Finds your life path number from your date of birth.</source>
        <translation>Calcola il tuo numero del percorso di vita dalla tua data di nascita.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra questa guida.</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
    </message>
    <message>
        <source>Click Here To Visit Runeforum Now</source>
        <translation>Fai clic qui e visita subito Runeforum</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Consiglia a un amico</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Consiglialo ora</translation>
    </message>
    <message>
        <source>Download Zelvora</source>
        <translation>Scarica Zelvora</translation>
    </message>
    <message>
        <source>Click Here To Visit Zelvora</source>
        <translation>Fai clic qui e scopri Zelvora</translation>
    </message>
    <message>
        <source>Zelvora, such as this can be created and maintained only with your support. The best way to support Runeforum is to visit Runeforum regularly and take part in the discussions and other activities on the board.</source>
        <translation>I programmi Zelvora come questo possono essere creati e mantenuti solo grazie al tuo sostegno. Il modo migliore per sostenere Runeforum è visitarlo regolarmente e partecipare alle discussioni e alle altre attività del forum.</translation>
    </message>
    <message>
        <source>Visit Runeforum regularly. Support Runeforum by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Runeforum</source>
        <translation>Visita Runeforum regolarmente. Sostieni Runeforum partecipando alle discussioni e alle altre attività. Senza le tue visite regolari a Runeforum, questi programmi non potrebbero essere mantenuti.</translation>
    </message>
    <message>
        <source>Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum develop and maintain this software visit Runeforum regularly.</source>
        <translation>Runeforum è un forum di discussione online GRATUITO dedicato a tutto ciò che è mistico. Per aiutare Runeforum a sviluppare e mantenere questo programma, visitalo regolarmente.</translation>
    </message>
    <message>
        <source>Runeforum needs your help. All you need to do is visit Runeforum regularly and take part in the various discussions and activites to help us maintain and develop more Zelvora.</source>
        <translation>Runeforum ha bisogno del tuo aiuto. Ti basta visitare Runeforum regolarmente e partecipare alle varie discussioni e attività per aiutarci a mantenere e sviluppare altri programmi Zelvora.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>L’indirizzo email non può contenere spazi</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Zelvora. From a single software, we have now grown to become the world’s largest resource of zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.
All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family.</source>
        <translation>Se questo programma ti è piaciuto, ti interesseranno sicuramente anche gli altri programmi Zelvora. Partiti da un solo programma, oggi offriamo la più grande raccolta di programmi Zelvora al mondo. Astrologia, chiaroveggenza, tarocchi, numerologia o occultismo: abbiamo programmi per ogni ambito e offriamo ai nostri utenti un’ampia scelta secondo i loro interessi.
Tutti i programmi Zelvora sono semplici e facili da usare. Oltre che divertenti, sono anche molto istruttivi. Provali oggi stesso e condividi la tua esperienza con amici e familiari.</translation>
    </message>
    <message>
        <source>Visit Runeforum Now (opens its page in your browser)</source>
        <translation>Visita subito Runeforum (apre la sua pagina nel browser)</translation>
    </message>
</context>
<context>
    <name>LifePath</name>
    <message>
        <source>This is one of the most important numbers. It is also known as the Life Direction Number, and it represents who you are at the moment of your birth. It outlines the good and the bad opportunities that will come your way, and the struggles you will face over a lifetime.</source>
        <translation>Questo è uno dei numeri più importanti. È noto anche come numero della direzione di vita e rappresenta chi sei nel momento della tua nascita. Descrive le opportunità, buone e cattive, che incontrerai sul tuo cammino e le difficoltà che dovrai affrontare nel corso della vita.</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You have strong individual desires and a real need for attention, and you will only feel at ease once you have learned to stand on your own feet. Leadership comes naturally to you: you are inventive, determined and happiest when you can set the course that others follow. You have a clear aptitude for business and are at your best when working for yourself or leading a team of your own. The road is not always easy, for shaking off dependence on other people can take a long time and a great deal of effort, but every step you take on your own makes you stronger and brings you closer to the person you are meant to be.</source>
        <translation>Il tuo obiettivo principale dovrebbe essere conquistare l’indipendenza. Hai forti desideri personali e un vero bisogno di attenzione, e ti sentirai a tuo agio solo quando avrai imparato a camminare con le tue gambe. Guidare gli altri ti viene naturale: hai inventiva e determinazione, e sei più felice quando puoi tracciare la rotta che gli altri seguiranno. Hai una chiara predisposizione per gli affari e dai il meglio di te quando lavori in proprio o guidi una squadra tutta tua. La strada non è sempre facile, perché liberarsi dalla dipendenza dagli altri può richiedere molto tempo e molta fatica, ma ogni passo che compi in autonomia ti rende più forte e ti avvicina alla persona che puoi diventare.</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are honest and have a compromising nature, always ready to meet others halfway. Your sensitivity lets you sense what people feel, and you value balance and fairness in everything you do. You are able to see every viewpoint in a discussion, which makes you a natural peacemaker who settles disputes calmly and wisely. Your concern for others is genuine, and friends and family rely on your tact, your patience and your gentle support in difficult times.</source>
        <translation>Di solito hai una vena creativa e rispetti certe regole. Hai un carattere onesto e conciliante, sempre pronto a venire incontro agli altri. La tua sensibilità ti permette di percepire ciò che provano le persone, e in tutto ciò che fai dai valore all’equilibrio e all’equità. In una discussione sai cogliere ogni punto di vista, e questo ti dà un talento naturale per riportare la pace e risolvere i contrasti con calma e saggezza. La tua attenzione per gli altri è sincera, e amici e familiari contano sul tuo tatto, sulla tua pazienza e sul tuo sostegno gentile nei momenti difficili.</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. The lessons of this path are about expressing yourself and using your talents with purpose. You are gifted in speech, and oratory and writing come easily to you, so people enjoy listening to you and reading what you write. Many with this number also show real ability in an art form such as music, painting, acting or design. Your cheerful, happy-go-lucky nature makes you good company and lifts the spirits of everyone around you, and it pays off handsomely when you stay focused and put your energy into one goal at a time.</source>
        <translation>Sai intrattenere gli altri, hai un ottimismo contagioso e una grande creatività. Su questo percorso impari a esprimerti e a usare i tuoi talenti con uno scopo. Hai il dono della parola: parlare in pubblico e scrivere ti vengono facili, perciò la gente ama ascoltarti e leggere ciò che scrivi. Molte persone su questo percorso mostrano anche un vero talento per una forma d’arte come la musica, la pittura, la recitazione o il design. Il tuo carattere allegro e spensierato ti rende una compagnia piacevole e solleva l’umore di chiunque ti stia intorno, e dà ottimi frutti quando mantieni la concentrazione e dedichi le tue energie a un solo obiettivo alla volta.</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You are dedicated to social activities and give your time willingly to the causes you believe in. Your will power is strong, and you do best when you use it in balance. You like to see a project through in your own way, from the first plan to the last detail, and you make your decisions calmly. Organising and planning are your strengths, and when a lucky opportunity comes along you are ready to take it and build something lasting.</source>
        <translation>Il percorso di vita 4 è quello delle persone più affidabili, pratiche e con i piedi per terra: i pilastri della società. Ti impegni nel sociale e doni volentieri il tuo tempo alle cause in cui credi. Hai una grande forza di volontà, e dai il meglio quando la usi con equilibrio. Ti piace portare a termine un progetto a modo tuo, dalla prima idea all’ultimo dettaglio, e prendi le tue decisioni con calma. Organizzare e pianificare sono i tuoi punti di forza, e quando si presenta un’occasione fortunata sai coglierla per costruire qualcosa di duraturo.</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You are drawn to research and philosophy and enjoy exploring new ideas from every angle. You prefer to live by your own ways rather than by the rules of others, and routine quickly bores you, so variety and change keep you alive. You communicate easily and have a gift for motivating other people, who are inspired by your enthusiasm. Your love of adventure leads you to travel, meet new people and try new things. The risk on this path is a lack of direction: with so many interests, you need to choose a goal and stick with it to make the most of your gifts.</source>
        <translation>Con il percorso di vita 5 hai in genere molti talenti, audacia e uno spirito progressista. Ti attirano la ricerca e la filosofia, e ami esplorare le idee nuove da ogni angolazione. Preferisci vivere a modo tuo piuttosto che secondo le regole degli altri, e la routine ti annoia presto: sono la varietà e il cambiamento a darti energia. Comunichi con facilità e hai il dono di motivare gli altri, che si lasciano contagiare dal tuo entusiasmo. Il tuo amore per l’avventura ti porta a viaggiare, a conoscere gente nuova e a provare cose nuove. Il rischio di questo percorso è la mancanza di direzione: con tanti interessi, devi scegliere un obiettivo e restargli fedele per mettere a frutto i tuoi doni.</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You love to contribute to your community, and people often come to you for advice because you listen carefully and speak kindly. Be careful not to overload yourself with the problems of others, for you find it hard to say no. Compassion and generosity are at the heart of your nature. From an early age you have understood other people and their needs. Your devotion to social service is admirable, but keep it in balance so that it never harms your own family life and the people closest to you.</source>
        <translation>Il percorso di vita 6 indica che hai un forte senso di responsabilità. Ami contribuire alla vita della tua comunità, e le persone vengono spesso a chiederti consiglio perché sai ascoltare con attenzione e parli con gentilezza. Fai attenzione a non caricarti dei problemi degli altri, perché ti riesce difficile dire di no. La compassione e la generosità sono il cuore della tua natura. Fin dalla più tenera età hai saputo comprendere gli altri e i loro bisogni. La tua dedizione al prossimo è ammirevole, ma mantienila in equilibrio, così che non danneggi mai la tua vita familiare e le persone a te più vicine.</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. There is great depth to your thinking, and your intelligence draws you towards scientific research and the search for truth. You are also deeply spiritual and spend much time exploring your inner self. Your accuracy in judging situations and people is remarkable, and others value your quiet insight. Time alone helps you recharge and find answers.</source>
        <translation>Per natura tendi a essere una persona calma e affettuosa. Il tuo pensiero ha una grande profondità, e la tua intelligenza ti spinge verso gli studi scientifici e la ricerca della verità. Hai anche una profonda spiritualità e dedichi molto tempo a esplorare il tuo mondo interiore. La precisione con cui giudichi situazioni e persone è notevole, e gli altri apprezzano la tua silenziosa perspicacia. I momenti di solitudine ti aiutano a ricaricarti e a trovare risposte.</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Power and success attract you, and you have the confidence and competitive spirit to achieve them. You prefer practical affairs to idle dreams and know how to turn ideas into results. Money, status and luxury matter to you, and you are willing to work hard to earn them. Yet your true goal is a significant life, one that leaves a mark, so use your strength wisely and share your success with others.</source>
        <translation>Sei una persona molto materialista e ti concentri sul modo di soddisfare i tuoi bisogni materiali. Il potere e il successo ti attraggono, e hai la sicurezza e lo spirito competitivo per raggiungerli. Preferisci le questioni pratiche ai sogni vani e sai trasformare le idee in risultati. Denaro, prestigio e lusso contano per te, e non ti tiri indietro davanti al duro lavoro per ottenerli. Eppure il tuo vero obiettivo è una vita piena di significato, una vita che lasci il segno: usa quindi la tua forza con saggezza e condividi il tuo successo con gli altri.</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You are reliable and honourable, and you feel a deep sensitivity towards the whole world. Your energy and sense of responsibility carry you far. You have a real aptitude as a philosopher, a writer or a leader. Remember not to overwork yourself in the service of others; you help best when you also care for yourself.</source>
        <translation>Con il percorso di vita 9 hai un animo generoso e affettuoso e un desiderio innato di servire l’umanità. Sei una persona affidabile e integra, e provi una profonda sensibilità verso il mondo intero. La tua energia e il tuo senso di responsabilità ti portano lontano. Hai una vera attitudine per la filosofia, la scrittura o la guida degli altri. Ricordati di non sfinirti al servizio del prossimo: aiuti meglio quando ti prendi cura anche di te.</translation>
    </message>
    <message>
        <source>This is a master number and is associated with spiritual awareness. You seek knowledge and spirituality beyond the ordinary, and you carry yourself with culture and good manners. You are an unusual person with much to offer the world. Your vision reaches further than most, and with it comes a gift for leadership that can inspire many people when you learn to trust it.</source>
        <translation>Questo è un numero maestro, associato alla consapevolezza spirituale. Cerchi una conoscenza e una spiritualità che vanno oltre l’ordinario, e ti distingui per cultura e buone maniere. Sei una persona fuori dal comune, con molto da offrire al mondo. La tua visione arriva più lontano di quella della maggior parte delle persone, e porta con sé un talento per guidare gli altri che può ispirare molti, quando impari a fidartene.</translation>
    </message>
    <message>
        <source>The number 22 is the most powerful of all the Life Path numbers. It is also one of the hardest to live up to, for it asks a great deal of those who carry it. You have many talents and the ability to use them together. You are the master builder, able to turn big dreams into solid reality. Fame and recognition can come to you, but only through hard work and steady effort. When you apply yourself with patience, you can achieve more in a short time than most people manage in a whole lifetime.</source>
        <translation>Il 22 è il più potente di tutti i numeri del percorso di vita. È anche uno dei più impegnativi da onorare, perché chiede molto a chi lo porta. Hai molti talenti e la capacità di usarli insieme. Sai costruire come pochi: riesci a trasformare i grandi sogni in una realtà concreta. La fama e il riconoscimento possono arrivare, ma solo con il duro lavoro e l’impegno costante. Quando ti applichi con pazienza, puoi realizzare in poco tempo più di quanto la maggior parte delle persone riesca a fare in un’intera vita.</translation>
    </message>
    <message>
        <source>Your Duda Zizi Zadura is: </source>
        <translation>Il tuo Duda Zizi Zadura è: </translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Inserisci il tuo cognome</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>Scegli il giorno di nascita</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>Scegli il mese di nascita</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>Scegli l’anno di nascita</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Scegli un giorno o un mese valido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Scegli un giorno o un mese valido!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Compila i campi qui sotto:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>Secondo nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>A&amp;vanti</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Mese di nascita</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Giorno di nascita</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Anno di nascita</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Guida in &amp;linea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visita il nostro sito</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Informazioni sul programma</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Dona</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Guadagna online</translation>
    </message>
    <message>
        <source>&amp;Licenses</source>
        <translation>Lic&amp;enze</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>Il programma è già in esecuzione</translation>
    </message>
</context>
<context>
    <name>PromotionLabels</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Runeforum Now</source>
        <translation>Il forum online più frequentato sul misticismo. La migliore risorsa per tutto ciò che è mistico. Visita subito Runeforum</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Metti il marchio del tuo sito su questo programma. Fidelizza i visitatori e aumenta il traffico. Qui il nome e il link del tuo sito. Dettagli in «Aiuto». Altro sul co-branding: fai clic qui.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Opportunità di lavoro da casa: avvia la tua attività su Internet e guadagna online. Ottieni questo programma con il marchio del tuo sito. Fai clic qui per i dettagli.</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The web browser could not be started. To see the page, copy its address below into a web browser.</source>
        <translation>Non è stato possibile avviare il browser. Per vedere la pagina, copia il suo indirizzo qui sotto in un browser.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Il tuo indirizzo email</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Il tuo messaggio</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nome dell’amico</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Indirizzo email dell’amico</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Inserisci indirizzi email diversi</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Inserisci un indirizzo email valido</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Inserisci la tua email</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Inserisci il tuo messaggio</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Inserisci il nome del tuo amico</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Inserisci l’email del tuo amico</translation>
    </message>
    <message>
        <source>Please Shorten Your Referral Details</source>
        <translation>Accorcia i dati inseriti</translation>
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
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Your reading</source>
        <translation>La tua interpretazione</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>Non è stato possibile stampare l’interpretazione.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Potrebbe essere disponibile un aggiornamento di questo programma.
Vuoi verificare se ci sono aggiornamenti?</translation>
    </message>
</context>
</TS>
