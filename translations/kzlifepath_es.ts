<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>KZ Duda Zizi Zadura Software helps you to calculate your life path number which refers to your native in-born qualities that would accompany you throughout your life. This software will help you to get an insight into the nature of your journey of life.</source>
        <translation>El programa KZ Duda Zizi Zadura te ayuda a calcular tu número del camino de vida, que refleja las cualidades innatas que te acompañarán toda la vida. Este programa te ayudará a comprender la naturaleza de tu viaje por la vida.</translation>
    </message>
    <message>
        <source>Click here to visit Runeforum</source>
        <translation>Haz clic y visita Runeforum</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Oportunidad de negocio desde casa. Crea tu negocio en Internet y gana dinero en línea. Obtén este programa con la marca de tu sitio web.</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation> Más información aquí.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Ejecuta «%1 --help» para ver las opciones.</translation>
    </message>
    <message>
        <source>Finds your life path number from your date of birth.</source>
        <translation>Calcula tu número del camino de vida a partir de tu fecha de nacimiento.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Click Here To Visit Runeforum Now</source>
        <translation>Haz clic y visita Runeforum ahora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sal&amp;ir</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recomienda a un amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recomiéndalo a un amigo</translation>
    </message>
    <message>
        <source>Download Zelvora</source>
        <translation>Descarga Zelvora</translation>
    </message>
    <message>
        <source>Click Here To Visit Zelvora</source>
        <translation>Haz clic y visita Zelvora</translation>
    </message>
    <message>
        <source>Zelvora, such as this can be created and maintained only with your support. The best way to support Runeforum is to visit Runeforum regularly and take part in the discussions and other activities on the board.</source>
        <translation>Un Zelvora como este solo puede crearse y mantenerse con tu apoyo. La mejor forma de apoyar a Runeforum es visitarlo a menudo y participar en los debates y demás actividades del foro.</translation>
    </message>
    <message>
        <source>Visit Runeforum regularly. Support Runeforum by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Runeforum</source>
        <translation>Visita Runeforum a menudo. Apoya a Runeforum participando en los debates y demás actividades. Sin tus visitas frecuentes a Runeforum, estos programas no pueden mantenerse.</translation>
    </message>
    <message>
        <source>Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum develop and maintain this software visit Runeforum regularly.</source>
        <translation>Runeforum es un foro en línea GRATUITO sobre todo lo místico. Para ayudar a Runeforum a desarrollar y mantener este programa, visítalo a menudo.</translation>
    </message>
    <message>
        <source>Runeforum needs your help. All you need to do is visit Runeforum regularly and take part in the various discussions and activites to help us maintain and develop more Zelvora.</source>
        <translation>Runeforum necesita tu ayuda. Solo tienes que visitar Runeforum a menudo y participar en sus debates y actividades para ayudarnos a mantener y crear más Zelvora.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo electrónico no puede contener espacios</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Zelvora. From a single software, we have now grown to become the world’s largest resource of zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.
All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family.</source>
        <translation>Si te ha gustado este programa, seguro que te interesan nuestros otros Zelvora. Empezamos con un solo programa y hoy somos el mayor recurso de zelvora del mundo. Astrología, videncia, tarot, numerología u ocultismo: tenemos programas de todos los campos para que elijas según tus intereses.
Todos los programas de la colección Zelvora son sencillos y fáciles de usar. Además de divertidos, son muy informativos. Pruébalos hoy y comparte tu experiencia con amigos y familiares.</translation>
    </message>
    <message>
        <source>Visit Runeforum Now (opens its page in your browser)</source>
        <translation>Visita Runeforum ahora (abre su página en tu navegador)</translation>
    </message>
</context>
<context>
    <name>LifePath</name>
    <message>
        <source>This is one of the most important numbers. It is also known as the Life Direction Number, and it represents who you are at the moment of your birth. It outlines the good and the bad opportunities that will come your way, and the struggles you will face over a lifetime.</source>
        <translation>Este es uno de los números más importantes. También se conoce como número de la dirección de vida y representa quién eres en el momento de tu nacimiento. Describe las oportunidades, buenas y malas, que se te presentarán y las dificultades a las que te enfrentarás a lo largo de tu vida.</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You have strong individual desires and a real need for attention, and you will only feel at ease once you have learned to stand on your own feet. Leadership comes naturally to you: you are inventive, determined and happiest when you can set the course that others follow. You have a clear aptitude for business and are at your best when working for yourself or leading a team of your own. The road is not always easy, for shaking off dependence on other people can take a long time and a great deal of effort, but every step you take on your own makes you stronger and brings you closer to the person you are meant to be.</source>
        <translation>Tu principal objetivo debería ser alcanzar la independencia. Tienes fuertes deseos personales y una verdadera necesidad de atención, y solo te sentirás a gusto cuando hayas aprendido a valerte por tu cuenta. El liderazgo te sale de forma natural: tienes inventiva y determinación, y eres más feliz cuando puedes marcar el rumbo que siguen los demás. Tienes una clara aptitud para los negocios y das lo mejor de ti cuando trabajas por tu cuenta o diriges tu propio equipo. El camino no siempre es fácil, porque liberarte de la dependencia de otras personas puede llevarte mucho tiempo y esfuerzo, pero cada paso que das en solitario te hace más fuerte y te acerca a la persona que naciste para ser.</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are honest and have a compromising nature, always ready to meet others halfway. Your sensitivity lets you sense what people feel, and you value balance and fairness in everything you do. You are able to see every viewpoint in a discussion, which makes you a natural peacemaker who settles disputes calmly and wisely. Your concern for others is genuine, and friends and family rely on your tact, your patience and your gentle support in difficult times.</source>
        <translation>Por lo general tienes creatividad y respetas ciertas normas. Tienes un carácter honesto y conciliador, y siempre te prestas a buscar un punto de encuentro con los demás. Tu sensibilidad te permite percibir lo que siente la gente, y valoras el equilibrio y la justicia en todo lo que haces. Sabes ver todos los puntos de vista en una discusión, lo que te da un don natural para poner paz y resolver los conflictos con calma y sabiduría. Tu preocupación por los demás es sincera, y tus amigos y familiares cuentan con tu tacto, tu paciencia y tu apoyo sereno en los momentos difíciles.</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. The lessons of this path are about expressing yourself and using your talents with purpose. You are gifted in speech, and oratory and writing come easily to you, so people enjoy listening to you and reading what you write. Many with this number also show real ability in an art form such as music, painting, acting or design. Your cheerful, happy-go-lucky nature makes you good company and lifts the spirits of everyone around you, and it pays off handsomely when you stay focused and put your energy into one goal at a time.</source>
        <translation>Sabes entretener, eres optimista y tienes mucha creatividad. Las lecciones de este camino tienen que ver con expresarte y usar tus talentos con un propósito. Tienes el don de la palabra: la oratoria y la escritura te resultan fáciles, así que a la gente le gusta escucharte y leer lo que escribes. Muchas personas con este número también muestran un verdadero talento para alguna disciplina artística, como la música, la pintura, la interpretación o el diseño. Tu carácter alegre y despreocupado te convierte en una buena compañía y levanta el ánimo de todos los que te rodean, y da grandes frutos cuando mantienes el foco y dedicas tu energía a un solo objetivo cada vez.</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You are dedicated to social activities and give your time willingly to the causes you believe in. Your will power is strong, and you do best when you use it in balance. You like to see a project through in your own way, from the first plan to the last detail, and you make your decisions calmly. Organising and planning are your strengths, and when a lucky opportunity comes along you are ready to take it and build something lasting.</source>
        <translation>El camino de vida 4 da lugar a las personas más fiables, prácticas y con los pies en la tierra: los pilares de la sociedad. Te dedicas a las actividades sociales y entregas tu tiempo de buen grado a las causas en las que crees. Tienes una gran fuerza de voluntad y te va mejor cuando la usas con equilibrio. Te gusta llevar un proyecto a término a tu manera, desde el primer plan hasta el último detalle, y tomas tus decisiones con calma. Organizar y planificar son tus puntos fuertes, y cuando se presenta una oportunidad favorable sabes aprovecharla para construir algo duradero.</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You are drawn to research and philosophy and enjoy exploring new ideas from every angle. You prefer to live by your own ways rather than by the rules of others, and routine quickly bores you, so variety and change keep you alive. You communicate easily and have a gift for motivating other people, who are inspired by your enthusiasm. Your love of adventure leads you to travel, meet new people and try new things. The risk on this path is a lack of direction: with so many interests, you need to choose a goal and stick with it to make the most of your gifts.</source>
        <translation>Con el camino de vida 5, sueles ser una persona polifacética, audaz y progresista. Te atraen la investigación y la filosofía, y disfrutas explorando ideas nuevas desde todos los ángulos. Prefieres vivir a tu manera antes que según las reglas de otros, y la rutina te aburre enseguida, así que la variedad y el cambio te dan vida. Te comunicas con facilidad y tienes el don de motivar a los demás, que se contagian de tu entusiasmo. Tu amor por la aventura te lleva a viajar, conocer gente y probar cosas nuevas. El riesgo de este camino es la falta de rumbo: con tantos intereses, necesitas elegir una meta y mantenerte fiel a ella para sacar el máximo partido a tus dones.</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You love to contribute to your community, and people often come to you for advice because you listen carefully and speak kindly. Be careful not to overload yourself with the problems of others, for you find it hard to say no. Compassion and generosity are at the heart of your nature. From an early age you have understood other people and their needs. Your devotion to social service is admirable, but keep it in balance so that it never harms your own family life and the people closest to you.</source>
        <translation>El camino de vida 6 indica que tienes un gran sentido de la responsabilidad. Te encanta contribuir a tu comunidad, y la gente suele acudir a ti en busca de consejo porque escuchas con atención y hablas con amabilidad. Ten cuidado de no sobrecargarte con los problemas ajenos, porque te cuesta decir que no. La compasión y la generosidad son la esencia de tu carácter. Desde temprana edad has sabido comprender a los demás y sus necesidades. Tu entrega al servicio social es admirable, pero mantenla en equilibrio para que nunca perjudique tu propia vida familiar ni a las personas más cercanas a ti.</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. There is great depth to your thinking, and your intelligence draws you towards scientific research and the search for truth. You are also deeply spiritual and spend much time exploring your inner self. Your accuracy in judging situations and people is remarkable, and others value your quiet insight. Time alone helps you recharge and find answers.</source>
        <translation>Por naturaleza tiendes a ser una persona tranquila y cariñosa. Piensas con gran profundidad, y tu inteligencia te lleva hacia la investigación científica y la búsqueda de la verdad. También tienes una intensa vida espiritual y dedicas mucho tiempo a explorar tu mundo interior. Tu acierto al juzgar situaciones y personas es notable, y los demás valoran tu serena perspicacia. Los momentos a solas te ayudan a recargar energías y a encontrar respuestas.</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Power and success attract you, and you have the confidence and competitive spirit to achieve them. You prefer practical affairs to idle dreams and know how to turn ideas into results. Money, status and luxury matter to you, and you are willing to work hard to earn them. Yet your true goal is a significant life, one that leaves a mark, so use your strength wisely and share your success with others.</source>
        <translation>Eres muy materialista y te centras en aprender a satisfacer tus necesidades materiales. El poder y el éxito te atraen, y tienes la confianza y el espíritu competitivo necesarios para lograrlos. Prefieres los asuntos prácticos a los sueños vanos y sabes convertir las ideas en resultados. El dinero, la posición social y el lujo cuentan mucho para ti, y no te importa trabajar duro para conseguirlos. Sin embargo, tu verdadera meta es una vida con sentido, una vida que deje huella, así que usa tu fuerza con sabiduría y comparte tu éxito con los demás.</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You are reliable and honourable, and you feel a deep sensitivity towards the whole world. Your energy and sense of responsibility carry you far. You have a real aptitude as a philosopher, a writer or a leader. Remember not to overwork yourself in the service of others; you help best when you also care for yourself.</source>
        <translation>Con el camino de vida 9, eres una persona generosa y cariñosa, con un impulso innato de servir a la humanidad. Eres fiable y honorable, y sientes una profunda sensibilidad hacia el mundo entero. Tu energía y tu sentido de la responsabilidad te llevan lejos. Tienes verdaderas aptitudes para la filosofía, la escritura o el liderazgo. Recuerda no agotarte al servicio de los demás: ayudas mejor cuando también cuidas de ti.</translation>
    </message>
    <message>
        <source>This is a master number and is associated with spiritual awareness. You seek knowledge and spirituality beyond the ordinary, and you carry yourself with culture and good manners. You are an unusual person with much to offer the world. Your vision reaches further than most, and with it comes a gift for leadership that can inspire many people when you learn to trust it.</source>
        <translation>Este es un número maestro y está asociado a la conciencia espiritual. Buscas un conocimiento y una espiritualidad que van más allá de lo común, y te desenvuelves con cultura y buenos modales. Eres una persona singular con mucho que ofrecer al mundo. Tu visión llega más lejos que la de la mayoría, y con ella tienes un don para el liderazgo que puede inspirar a mucha gente cuando aprendas a confiar en él.</translation>
    </message>
    <message>
        <source>The number 22 is the most powerful of all the Life Path numbers. It is also one of the hardest to live up to, for it asks a great deal of those who carry it. You have many talents and the ability to use them together. You are the master builder, able to turn big dreams into solid reality. Fame and recognition can come to you, but only through hard work and steady effort. When you apply yourself with patience, you can achieve more in a short time than most people manage in a whole lifetime.</source>
        <translation>El número 22 es el más poderoso de todos los números del camino de vida. También es uno de los más difíciles de llevar, porque exige mucho a quienes lo tienen. Tienes muchos talentos y la capacidad de combinarlos. Eres el maestro constructor, capaz de convertir grandes sueños en una realidad sólida. La fama y el reconocimiento pueden llegarte, pero solo gracias al trabajo duro y al esfuerzo constante. Cuando te aplicas con paciencia, puedes lograr en poco tiempo más de lo que la mayoría de la gente consigue en toda una vida.</translation>
    </message>
    <message>
        <source>Your Duda Zizi Zadura is: </source>
        <translation>Tu Duda Zizi Zadura es: </translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Escribe tus apellidos</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>Elige tu día de nacimiento</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>Elige tu mes de nacimiento</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>Elige tu año de nacimiento</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>¡Elige un día y un mes válidos!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>¡Elige un día y un mes válidos!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Completa los siguientes datos:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>2.º nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sal&amp;ir</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visítanos en línea</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca del programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Ganar dinero en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Licenses</source>
        <translation>Li&amp;cencias</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>La aplicación ya se está ejecutando</translation>
    </message>
</context>
<context>
    <name>PromotionLabels</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Runeforum Now</source>
        <translation>El foro de debate místico más popular de Internet. El mejor recurso sobre todo lo místico. Visita Runeforum ahora</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Ofrece este programa con la marca de tu sitio web. Fideliza a tus visitantes y atrae tráfico. Pon aquí el nombre y el enlace de tu sitio. Detalles en «Ayuda». Más información aquí.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Oportunidad de negocio desde casa. Crea tu negocio en Internet y gana dinero en línea. Obtén este programa con la marca de tu sitio web. Más información aquí.</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The web browser could not be started. To see the page, copy its address below into a web browser.</source>
        <translation>No se pudo abrir el navegador web. Para ver la página, copia su dirección de abajo en un navegador web.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo electrónico de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Escribe direcciones de correo electrónico distintas</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Escribe una dirección de correo electrónico válida</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Escribe tu correo electrónico</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escribe el nombre de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Escribe el correo electrónico de tu amigo</translation>
    </message>
    <message>
        <source>Please Shorten Your Referral Details</source>
        <translation>Acorta los datos de tu recomendación</translation>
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
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Your reading</source>
        <translation>Tu lectura</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>No se pudo imprimir tu lectura.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Puede que haya una actualización disponible para este programa.
¿Quieres comprobar si hay actualizaciones?</translation>
    </message>
</context>
</TS>
