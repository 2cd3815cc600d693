<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Program icon</source>
        <translation>Ícone do programa</translation>
    </message>
    <message>
        <source>KZ Duda Zizi Zadura Software helps you to calculate your life path number which refers to your native in-born qualities that would accompany you throughout your life. This software will help you to get an insight into the nature of your journey of life.</source>
        <translation>O KZ Duda Zizi Zadura ajuda você a calcular o seu número do caminho de vida, que revela as qualidades inatas que vão acompanhar você por toda a vida. Este programa vai ajudar você a compreender a natureza da sua jornada de vida.</translation>
    </message>
    <message>
        <source>Click here to visit Runeforum</source>
        <translation>Clique aqui e visite o Runeforum</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Oportunidade de negócio em casa. Monte seu negócio na internet e ganhe dinheiro. Tenha este programa com a marca do seu site.</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation> Clique aqui e saiba mais.</translation>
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
        <translation>Execute “%1 --help” para ver as opções.</translation>
    </message>
    <message>
        <source>Finds your life path number from your date of birth.</source>
        <translation>Calcula o seu número do caminho de vida a partir da sua data de nascimento.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Program icon</source>
        <translation>Ícone do programa</translation>
    </message>
    <message>
        <source>Click Here To Visit Runeforum Now</source>
        <translation>Clique aqui e visite já o Runeforum</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Indique a um amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Indique a um amigo &amp;agora</translation>
    </message>
    <message>
        <source>Download Zelvora</source>
        <translation>Baixe programas Zelvora</translation>
    </message>
    <message>
        <source>Click Here To Visit Zelvora</source>
        <translation>Clique e conheça o Zelvora</translation>
    </message>
    <message>
        <source>Zelvora, such as this can be created and maintained only with your support. The best way to support Runeforum is to visit Runeforum regularly and take part in the discussions and other activities on the board.</source>
        <translation>Programas Zelvora como este só podem ser criados e mantidos com o seu apoio. A melhor forma de apoiar o Runeforum é visitá-lo com frequência e participar das discussões e de outras atividades do fórum.</translation>
    </message>
    <message>
        <source>Visit Runeforum regularly. Support Runeforum by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Runeforum</source>
        <translation>Visite o Runeforum com frequência. Apoie o Runeforum participando das discussões e de outras atividades. Sem as suas visitas regulares ao Runeforum, estes programas não podem ser mantidos.</translation>
    </message>
    <message>
        <source>Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum develop and maintain this software visit Runeforum regularly.</source>
        <translation>O Runeforum é um fórum online GRATUITO sobre tudo o que é místico. Visite-o com frequência e ajude-o a desenvolver e manter este programa.</translation>
    </message>
    <message>
        <source>Runeforum needs your help. All you need to do is visit Runeforum regularly and take part in the various discussions and activites to help us maintain and develop more Zelvora.</source>
        <translation>O Runeforum precisa da sua ajuda. Basta visitar o Runeforum com frequência e participar das discussões e atividades para nos ajudar a manter e criar mais programas Zelvora.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>O endereço de e-mail não pode conter espaços</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Zelvora. From a single software, we have now grown to become the world’s largest resource of zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.
All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family.</source>
        <translation>Se você gostou deste programa, certamente vai se interessar pelos outros programas Zelvora. Começamos com um único programa e hoje somos a maior fonte de programas Zelvora do mundo. Astrologia, vidência, tarô, numerologia ou ocultismo: temos programas em todas as áreas, com opções para todos os gostos.
Todos os programas Zelvora são simples e fáceis de usar. Além de divertidos, são muito informativos. Experimente hoje mesmo e compartilhe sua experiência com amigos e familiares.</translation>
    </message>
    <message>
        <source>Visit Runeforum Now (opens its page in your browser)</source>
        <translation>Visite o Runeforum agora (abre a página no seu navegador)</translation>
    </message>
</context>
<context>
    <name>LifePath</name>
    <message>
        <source>This is one of the most important numbers. It is also known as the Life Direction Number, and it represents who you are at the moment of your birth. It outlines the good and the bad opportunities that will come your way, and the struggles you will face over a lifetime.</source>
        <translation>Este é um dos números mais importantes. Também conhecido como número da direção de vida, ele representa quem você é no momento do seu nascimento. Ele indica as boas e as más oportunidades que surgirão no seu caminho e as dificuldades que você enfrentará ao longo da vida.</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You have strong individual desires and a real need for attention, and you will only feel at ease once you have learned to stand on your own feet. Leadership comes naturally to you: you are inventive, determined and happiest when you can set the course that others follow. You have a clear aptitude for business and are at your best when working for yourself or leading a team of your own. The road is not always easy, for shaking off dependence on other people can take a long time and a great deal of effort, but every step you take on your own makes you stronger and brings you closer to the person you are meant to be.</source>
        <translation>Seu principal objetivo deve ser conquistar a independência. Você tem fortes desejos pessoais e uma real necessidade de atenção, e só vai se sentir à vontade depois de aprender a andar com as próprias pernas. A liderança vem naturalmente: você tem inventividade e determinação e se sente mais feliz quando pode traçar o rumo que os outros seguirão. Você tem clara aptidão para os negócios e dá o seu melhor quando trabalha por conta própria ou lidera a sua própria equipe. O caminho nem sempre é fácil, pois livrar-se da dependência dos outros pode exigir muito tempo e esforço, mas cada passo que você dá por conta própria traz mais força e aproxima você da pessoa que você nasceu para ser.</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are honest and have a compromising nature, always ready to meet others halfway. Your sensitivity lets you sense what people feel, and you value balance and fairness in everything you do. You are able to see every viewpoint in a discussion, which makes you a natural peacemaker who settles disputes calmly and wisely. Your concern for others is genuine, and friends and family rely on your tact, your patience and your gentle support in difficult times.</source>
        <translation>Em geral, você tem criatividade e gosta de seguir certas regras. A honestidade é uma marca sua, e você tem uma natureza conciliadora, sempre disposta a buscar um meio-termo com os outros. Sua sensibilidade permite perceber o que as pessoas sentem, e você valoriza o equilíbrio e a justiça em tudo o que faz. Você consegue enxergar todos os pontos de vista de uma discussão, o que lhe dá um talento natural para promover a paz e resolver conflitos com calma e sabedoria. Sua preocupação com os outros é genuína, e amigos e familiares contam com o seu tato, a sua paciência e o seu apoio carinhoso nos momentos difíceis.</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. The lessons of this path are about expressing yourself and using your talents with purpose. You are gifted in speech, and oratory and writing come easily to you, so people enjoy listening to you and reading what you write. Many with this number also show real ability in an art form such as music, painting, acting or design. Your cheerful, happy-go-lucky nature makes you good company and lifts the spirits of everyone around you, and it pays off handsomely when you stay focused and put your energy into one goal at a time.</source>
        <translation>Você tem o dom de entreter, é otimista e transborda criatividade. As lições deste caminho envolvem expressar-se e usar os seus talentos com propósito. Você tem o dom da palavra, e a oratória e a escrita são fáceis para você; por isso, as pessoas gostam de ouvir você e de ler o que você escreve. Muitas pessoas com este número também demonstram verdadeiro talento para alguma arte, como música, pintura, teatro ou design. Seu jeito alegre e despreocupado faz de você uma ótima companhia e levanta o ânimo de todos à sua volta, e essa disposição rende ótimos frutos quando você mantém o foco e concentra a sua energia em um objetivo de cada vez.</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You are dedicated to social activities and give your time willingly to the causes you believe in. Your will power is strong, and you do best when you use it in balance. You like to see a project through in your own way, from the first plan to the last detail, and you make your decisions calmly. Organising and planning are your strengths, and when a lucky opportunity comes along you are ready to take it and build something lasting.</source>
        <translation>O caminho de vida 4 gera as pessoas mais confiáveis, práticas e pé no chão: os pilares da sociedade. Você se dedica às atividades sociais e oferece o seu tempo de bom grado às causas em que acredita. Sua força de vontade é grande, e você se sai melhor quando a usa com equilíbrio. Você gosta de levar um projeto até o fim do seu jeito, do primeiro plano ao último detalhe, e toma as suas decisões com calma. Organização e planejamento são os seus pontos fortes, e, quando a sorte lhe oferece uma oportunidade, você sabe aproveitá-la e construir algo duradouro.</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You are drawn to research and philosophy and enjoy exploring new ideas from every angle. You prefer to live by your own ways rather than by the rules of others, and routine quickly bores you, so variety and change keep you alive. You communicate easily and have a gift for motivating other people, who are inspired by your enthusiasm. Your love of adventure leads you to travel, meet new people and try new things. The risk on this path is a lack of direction: with so many interests, you need to choose a goal and stick with it to make the most of your gifts.</source>
        <translation>Com o caminho de vida 5, você costuma ter muitos talentos, ousadia e espírito progressista. A pesquisa e a filosofia atraem você, que gosta de explorar novas ideias sob todos os ângulos. Você prefere viver do seu próprio jeito a seguir as regras dos outros, e a rotina logo se torna entediante; a variedade e a mudança são o seu combustível. Você se comunica com facilidade e tem o dom de motivar as pessoas, que se inspiram no seu entusiasmo. Seu amor pela aventura leva você a viajar, conhecer gente nova e experimentar coisas novas. O risco deste caminho é a falta de direção: com tantos interesses, você precisa escolher um objetivo e se manter fiel a ele para aproveitar ao máximo os seus dons.</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You love to contribute to your community, and people often come to you for advice because you listen carefully and speak kindly. Be careful not to overload yourself with the problems of others, for you find it hard to say no. Compassion and generosity are at the heart of your nature. From an early age you have understood other people and their needs. Your devotion to social service is admirable, but keep it in balance so that it never harms your own family life and the people closest to you.</source>
        <translation>O caminho de vida 6 indica que você tem um forte senso de responsabilidade. Você adora contribuir com a sua comunidade, e as pessoas costumam procurar você em busca de conselhos, porque você ouve com atenção e fala com gentileza. Tome cuidado para não se sobrecarregar com os problemas dos outros, pois você tem dificuldade em dizer não. A compaixão e a generosidade estão no centro da sua natureza. Desde cedo você compreende as outras pessoas e as suas necessidades. Sua dedicação ao serviço social é admirável, mas mantenha o equilíbrio para que ela nunca prejudique a sua vida familiar e as pessoas mais próximas de você.</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. There is great depth to your thinking, and your intelligence draws you towards scientific research and the search for truth. You are also deeply spiritual and spend much time exploring your inner self. Your accuracy in judging situations and people is remarkable, and others value your quiet insight. Time alone helps you recharge and find answers.</source>
        <translation>Você tende a ser uma pessoa calma e afetuosa por natureza. Há grande profundidade no seu pensamento, e a sua inteligência conduz você à pesquisa científica e à busca da verdade. Você também tem uma espiritualidade profunda e dedica muito tempo a explorar o seu eu interior. Sua precisão ao avaliar situações e pessoas é notável, e os outros valorizam a sua percepção serena. Momentos a sós ajudam você a recarregar as energias e a encontrar respostas.</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Power and success attract you, and you have the confidence and competitive spirit to achieve them. You prefer practical affairs to idle dreams and know how to turn ideas into results. Money, status and luxury matter to you, and you are willing to work hard to earn them. Yet your true goal is a significant life, one that leaves a mark, so use your strength wisely and share your success with others.</source>
        <translation>Você é uma pessoa muito materialista e se dedica a aprender como satisfazer as suas necessidades materiais. O poder e o sucesso atraem você, que tem a confiança e o espírito competitivo necessários para alcançá-los. Você prefere as questões práticas aos sonhos vãos e sabe transformar ideias em resultados. Você valoriza dinheiro, status e luxo e não mede esforços para conquistá-los. Mas o seu verdadeiro objetivo é uma vida significativa, que deixe a sua marca; por isso, use a sua força com sabedoria e compartilhe o seu sucesso com os outros.</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You are reliable and honourable, and you feel a deep sensitivity towards the whole world. Your energy and sense of responsibility carry you far. You have a real aptitude as a philosopher, a writer or a leader. Remember not to overwork yourself in the service of others; you help best when you also care for yourself.</source>
        <translation>Com o caminho de vida 9, você tem generosidade, amor ao próximo e um impulso inato de servir à humanidade. Você é uma pessoa confiável e honrada, com uma sensibilidade profunda em relação ao mundo inteiro. Sua energia e o seu senso de responsabilidade levam você longe. Você tem verdadeira aptidão para a filosofia, a escrita ou a liderança. Lembre-se de não se sobrecarregar a serviço dos outros; você ajuda melhor quando também cuida de si.</translation>
    </message>
    <message>
        <source>This is a master number and is associated with spiritual awareness. You seek knowledge and spirituality beyond the ordinary, and you carry yourself with culture and good manners. You are an unusual person with much to offer the world. Your vision reaches further than most, and with it comes a gift for leadership that can inspire many people when you learn to trust it.</source>
        <translation>Este é um número mestre, associado à consciência espiritual. Você busca conhecimento e espiritualidade além do comum, e demonstra cultura e boas maneiras. Você é uma pessoa incomum, com muito a oferecer ao mundo. Sua visão vai mais longe que a da maioria, e com ela vem um dom para a liderança capaz de inspirar muitas pessoas quando você aprender a confiar nele.</translation>
    </message>
    <message>
        <source>The number 22 is the most powerful of all the Life Path numbers. It is also one of the hardest to live up to, for it asks a great deal of those who carry it. You have many talents and the ability to use them together. You are the master builder, able to turn big dreams into solid reality. Fame and recognition can come to you, but only through hard work and steady effort. When you apply yourself with patience, you can achieve more in a short time than most people manage in a whole lifetime.</source>
        <translation>O número 22 é o mais poderoso de todos os números do caminho de vida. É também um dos mais difíceis de honrar, pois exige muito de quem o carrega. Você tem muitos talentos e a capacidade de usá-los em conjunto. Você é o mestre construtor, capaz de transformar grandes sonhos em realidade concreta. A fama e o reconhecimento podem chegar até você, mas somente com trabalho árduo e esforço constante. Quando se dedica com paciência, você consegue realizar em pouco tempo mais do que a maioria das pessoas realiza em uma vida inteira.</translation>
    </message>
    <message>
        <source>Your Duda Zizi Zadura is: </source>
        <translation>Seu Duda Zizi Zadura é: </translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Por favor, digite seu nome</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Por favor, digite seu sobrenome</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>Por favor, escolha o dia do seu nascimento</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>Por favor, escolha o mês do seu nascimento</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>Por favor, escolha o ano do seu nascimento</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Por favor, escolha um dia ou mês válido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Por favor, escolha um dia ou mês válido!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Preencha os dados abaixo:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>Nome do meio</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Sobrenome</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>A&amp;vançar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Mês de nascimento</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Dia de nascimento</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Ano de nascimento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ajuda &amp;online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visite nosso site</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Verificar &amp;atualizações</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Sobre o programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Ganhe dinheiro &amp;online</translation>
    </message>
    <message>
        <source>&amp;Licenses</source>
        <translation>&amp;Licenças</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>O programa já está em execução</translation>
    </message>
</context>
<context>
    <name>PromotionLabels</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Runeforum Now</source>
        <translation>O fórum místico mais popular da internet. A melhor referência em misticismo. Visite já o Runeforum</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Ponha a marca do seu site neste programa. Fidelize e atraia visitantes. Coloque aqui o nome e o link do site. Detalhes na “Ajuda”. Clique aqui e saiba mais sobre cobranding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Oportunidade de negócio em casa. Monte seu negócio na internet e ganhe dinheiro. Tenha este programa com a marca do seu site. Clique aqui e saiba mais.</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The web browser could not be started. To see the page, copy its address below into a web browser.</source>
        <translation>Não foi possível abrir o navegador. Para ver a página, copie o endereço abaixo em um navegador.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Sua mensagem</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nome do amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail do amigo</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Por favor, informe endereços de e-mail diferentes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Por favor, informe um endereço de e-mail válido</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Por favor, digite seu nome</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Por favor, digite seu e-mail</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Por favor, digite sua mensagem</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Por favor, digite o nome do seu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Por favor, digite o e-mail do seu amigo</translation>
    </message>
    <message>
        <source>Please Shorten Your Referral Details</source>
        <translation>Por favor, encurte os dados da sua indicação</translation>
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
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Your reading</source>
        <translation>Sua leitura</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>Não foi possível imprimir a sua leitura.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Pode haver uma atualização disponível para este programa.
Deseja verificar se há atualizações?</translation>
    </message>
</context>
</TS>
