<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Program icon</source>
        <translation>प्रोग्राम का आइकन</translation>
    </message>
    <message>
        <source>KZ Duda Zizi Zadura Software helps you to calculate your life path number which refers to your native in-born qualities that would accompany you throughout your life. This software will help you to get an insight into the nature of your journey of life.</source>
        <translation>KZ Duda Zizi Zadura सॉफ़्टवेयर आपको अपना जीवन पथ अंक (भाग्यांक) निकालने में मदद करता है, जो आपके उन जन्मजात गुणों को दर्शाता है जो जीवन भर आपके साथ रहेंगे। यह सॉफ़्टवेयर आपको अपनी जीवन यात्रा के स्वरूप को गहराई से समझने में मदद करेगा।</translation>
    </message>
    <message>
        <source>Click here to visit Runeforum</source>
        <translation>Runeforum पर जाने के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>घर बैठे कमाई का मौक़ा। अपना इंटरनेट व्यवसाय शुरू करें और ऑनलाइन पैसे कमाएँ। यह सॉफ़्टवेयर अपनी वेबसाइट के ब्रांड के साथ पाएँ।</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation> अधिक जानकारी के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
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
        <translation>विकल्प देखने के लिए “%1 --help” चलाएँ।</translation>
    </message>
    <message>
        <source>Finds your life path number from your date of birth.</source>
        <translation>आपकी जन्मतिथि से आपका जीवन पथ अंक निकालता है।</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>यह सहायता दिखाता है।</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Program icon</source>
        <translation>प्रोग्राम का आइकन</translation>
    </message>
    <message>
        <source>Click Here To Visit Runeforum Now</source>
        <translation>अभी Runeforum पर जाने के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>किसी मित्र को बताएँ</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>अभी बताएँ (&amp;N)</translation>
    </message>
    <message>
        <source>Download Zelvora</source>
        <translation>Zelvora डाउनलोड करें</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Zelvora. From a single software, we have now grown to become the world’s largest resource of zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.
All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family.</source>
        <translation>अगर आपको यह सॉफ़्टवेयर पसंद आया है, तो हमारे दूसरे Zelvora प्रोग्रामों में भी आपकी ज़रूर रुचि होगी। एक सॉफ़्टवेयर से शुरुआत करके आज हम दुनिया में Zelvora प्रोग्रामों का सबसे बड़ा स्रोत बन चुके हैं। चाहे ज्योतिष हो, परामनोविज्ञान, टैरो, अंकशास्त्र या गूढ़ विद्या, हमारे पास हर क्षेत्र के प्रोग्राम हैं, ताकि हमारे उपयोगकर्ता अपनी रुचि के अनुसार चुन सकें।
Zelvora संग्रह के सभी प्रोग्राम सरल और उपयोग में आसान हैं। ये न केवल मज़ेदार हैं, बल्कि बहुत जानकारीपूर्ण भी हैं। आज ही इन्हें आज़माएँ और अपना अनुभव अपने मित्रों और परिवार के साथ साझा करें।</translation>
    </message>
    <message>
        <source>Click Here To Visit Zelvora</source>
        <translation>Zelvora देखने के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Zelvora, such as this can be created and maintained only with your support. The best way to support Runeforum is to visit Runeforum regularly and take part in the discussions and other activities on the board.</source>
        <translation>इस तरह के Zelvora प्रोग्राम केवल आपके सहयोग से ही बनाए और चलाए जा सकते हैं। Runeforum का साथ देने का सबसे अच्छा तरीक़ा है कि आप नियमित रूप से Runeforum पर आएँ और फ़ोरम की चर्चाओं व अन्य गतिविधियों में भाग लें।</translation>
    </message>
    <message>
        <source>Visit Runeforum regularly. Support Runeforum by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Runeforum</source>
        <translation>Runeforum पर नियमित रूप से आएँ। चर्चाओं और अन्य गतिविधियों में भाग लेकर Runeforum का साथ दें। आपके नियमित रूप से Runeforum पर आए बिना इन सॉफ़्टवेयर का रखरखाव संभव नहीं है।</translation>
    </message>
    <message>
        <source>Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum develop and maintain this software visit Runeforum regularly.</source>
        <translation>Runeforum रहस्यवाद से जुड़ी हर बात पर एक पूरी तरह निःशुल्क ऑनलाइन चर्चा फ़ोरम है। इस सॉफ़्टवेयर के विकास और रखरखाव में Runeforum की मदद करने के लिए नियमित रूप से Runeforum पर आएँ।</translation>
    </message>
    <message>
        <source>Runeforum needs your help. All you need to do is visit Runeforum regularly and take part in the various discussions and activites to help us maintain and develop more Zelvora.</source>
        <translation>Runeforum को आपकी मदद चाहिए। आपको बस नियमित रूप से Runeforum पर आना है और विभिन्न चर्चाओं व गतिविधियों में भाग लेना है, ताकि हम और अधिक Zelvora प्रोग्राम बना सकें और उनका रखरखाव कर सकें।</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ईमेल पते में रिक्त स्थान नहीं हो सकता</translation>
    </message>
    <message>
        <source>Visit Runeforum Now (opens its page in your browser)</source>
        <translation>अभी Runeforum पर जाएँ (इसका पेज आपके ब्राउज़र में खुलेगा)</translation>
    </message>
</context>
<context>
    <name>LifePath</name>
    <message>
        <source>This is one of the most important numbers. It is also known as the Life Direction Number, and it represents who you are at the moment of your birth. It outlines the good and the bad opportunities that will come your way, and the struggles you will face over a lifetime.</source>
        <translation>यह सबसे महत्वपूर्ण अंकों में से एक है। इसे भाग्यांक या जीवन दिशा अंक भी कहा जाता है, और यह दर्शाता है कि अपने जन्म के क्षण में आप कौन हैं। यह उन अच्छे और बुरे अवसरों की रूपरेखा देता है जो आपके सामने आएँगे, और उन संघर्षों की भी जिनका सामना आपको जीवन भर करना होगा।</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You have strong individual desires and a real need for attention, and you will only feel at ease once you have learned to stand on your own feet. Leadership comes naturally to you: you are inventive, determined and happiest when you can set the course that others follow. You have a clear aptitude for business and are at your best when working for yourself or leading a team of your own. The road is not always easy, for shaking off dependence on other people can take a long time and a great deal of effort, but every step you take on your own makes you stronger and brings you closer to the person you are meant to be.</source>
        <translation>आपका मुख्य उद्देश्य आत्मनिर्भरता पाना होना चाहिए। आपकी व्यक्तिगत इच्छाएँ प्रबल हैं और आपको सचमुच ध्यान दिए जाने की ज़रूरत होती है, और आप तभी सहज महसूस करेंगे जब आप अपने पैरों पर खड़े होना सीख लेंगे। नेतृत्व का गुण आपमें स्वाभाविक है: आपमें नई राहें खोजने का हुनर और दृढ़ निश्चय है, और आपको सबसे अधिक ख़ुशी तब मिलती है जब आप वह दिशा तय करते हैं जिस पर दूसरे चलें। व्यवसाय के लिए आपमें स्पष्ट योग्यता है, और अपना काम करते हुए या अपनी टीम का नेतृत्व करते हुए आप अपना सर्वश्रेष्ठ देते हैं। यह राह हमेशा आसान नहीं होती, क्योंकि दूसरों पर निर्भरता से मुक्त होने में लंबा समय और बहुत मेहनत लग सकती है, लेकिन अपने बल पर उठाया गया आपका हर क़दम आपको और मज़बूत बनाता है और आपको उस व्यक्तित्व के और क़रीब ले जाता है जो बनना आपकी नियति है।</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are honest and have a compromising nature, always ready to meet others halfway. Your sensitivity lets you sense what people feel, and you value balance and fairness in everything you do. You are able to see every viewpoint in a discussion, which makes you a natural peacemaker who settles disputes calmly and wisely. Your concern for others is genuine, and friends and family rely on your tact, your patience and your gentle support in difficult times.</source>
        <translation>आमतौर पर आप रचनात्मक होते हैं और कुछ निश्चित नियमों का पालन करते हैं। आप ईमानदार हैं और आपका स्वभाव लचीला है; आप दूसरों के साथ बीच का रास्ता निकालने के लिए हमेशा तैयार रहते हैं। अपनी संवेदनशीलता से आप लोगों की भावनाएँ भाँप लेते हैं, और आप अपने हर काम में संतुलन और निष्पक्षता को महत्व देते हैं। किसी भी चर्चा में आप हर दृष्टिकोण को देख पाते हैं, इसलिए आप स्वाभाविक रूप से मध्यस्थ की भूमिका निभाते हैं और विवादों को शांति और समझदारी से सुलझाते हैं। दूसरों के प्रति आपकी परवाह सच्ची है, और मित्र व परिवार कठिन समय में आपकी सूझ-बूझ, आपके धैर्य और आपके स्नेह भरे सहारे पर भरोसा करते हैं।</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. The lessons of this path are about expressing yourself and using your talents with purpose. You are gifted in speech, and oratory and writing come easily to you, so people enjoy listening to you and reading what you write. Many with this number also show real ability in an art form such as music, painting, acting or design. Your cheerful, happy-go-lucky nature makes you good company and lifts the spirits of everyone around you, and it pays off handsomely when you stay focused and put your energy into one goal at a time.</source>
        <translation>आपमें दूसरों का मन बहलाने का हुनर है, और आप आशावादी व बहुत रचनात्मक हैं। इस पथ की सीख अपने आप को अभिव्यक्त करने और अपनी प्रतिभाओं का उद्देश्यपूर्ण उपयोग करने से जुड़ी है। आपमें बोलने की प्रतिभा है, और भाषण देना व लिखना आपके लिए सहज है, इसलिए लोग आपको सुनना और आपका लिखा पढ़ना पसंद करते हैं। इस अंक वाले बहुत से लोग संगीत, चित्रकला, अभिनय या डिज़ाइन जैसी किसी कला में भी सच्ची प्रतिभा दिखाते हैं। आपका हँसमुख, बेफ़िक्र स्वभाव आपको अच्छा साथी बनाता है और आपके आसपास सभी का मन प्रसन्न कर देता है, और जब आप एकाग्र रहकर एक समय में एक ही लक्ष्य पर अपनी ऊर्जा लगाते हैं, तो इसका भरपूर फल मिलता है।</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You are dedicated to social activities and give your time willingly to the causes you believe in. Your will power is strong, and you do best when you use it in balance. You like to see a project through in your own way, from the first plan to the last detail, and you make your decisions calmly. Organising and planning are your strengths, and when a lucky opportunity comes along you are ready to take it and build something lasting.</source>
        <translation>जीवन पथ अंक 4 वाले लोग सबसे भरोसेमंद, व्यावहारिक और ज़मीन से जुड़े होते हैं; वे समाज के आधार-स्तंभ होते हैं। आप सामाजिक गतिविधियों के प्रति समर्पित हैं और जिन उद्देश्यों में विश्वास करते हैं, उनके लिए ख़ुशी से अपना समय देते हैं। आपकी इच्छाशक्ति प्रबल है, और जब आप इसका संतुलित उपयोग करते हैं, तब आप सबसे अच्छा कर पाते हैं। आप किसी परियोजना को पहली योजना से लेकर अंतिम बारीकी तक अपने तरीक़े से पूरा करना पसंद करते हैं, और अपने निर्णय शांति से लेते हैं। व्यवस्था और योजना बनाना आपकी ताक़त है, और जब कोई सुनहरा अवसर आता है, तो आप उसे थामने और कुछ स्थायी बनाने के लिए तैयार रहते हैं।</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You are drawn to research and philosophy and enjoy exploring new ideas from every angle. You prefer to live by your own ways rather than by the rules of others, and routine quickly bores you, so variety and change keep you alive. You communicate easily and have a gift for motivating other people, who are inspired by your enthusiasm. Your love of adventure leads you to travel, meet new people and try new things. The risk on this path is a lack of direction: with so many interests, you need to choose a goal and stick with it to make the most of your gifts.</source>
        <translation>जीवन पथ अंक 5 के साथ आपमें आमतौर पर बहुमुखी प्रतिभा, साहस और प्रगतिशील सोच होती है। शोध और दर्शन आपको आकर्षित करते हैं, और आप नए विचारों को हर कोण से परखना पसंद करते हैं। आप दूसरों के नियमों के बजाय अपने तरीक़े से जीना पसंद करते हैं, और एक जैसी दिनचर्या से आप जल्दी ऊब जाते हैं, इसलिए विविधता और बदलाव ही आपको जीवंत रखते हैं। आप आसानी से संवाद करते हैं और आपमें दूसरों को प्रेरित करने की कला है; आपका उत्साह उनमें जोश भर देता है। रोमांच के प्रति आपका प्रेम आपको यात्राएँ करने, नए लोगों से मिलने और नई चीज़ें आज़माने की ओर ले जाता है। इस पथ का जोखिम दिशा की कमी है: इतनी सारी रुचियों के साथ, अपनी प्रतिभाओं का पूरा लाभ उठाने के लिए आपको एक लक्ष्य चुनकर उस पर टिके रहना होगा।</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You love to contribute to your community, and people often come to you for advice because you listen carefully and speak kindly. Be careful not to overload yourself with the problems of others, for you find it hard to say no. Compassion and generosity are at the heart of your nature. From an early age you have understood other people and their needs. Your devotion to social service is admirable, but keep it in balance so that it never harms your own family life and the people closest to you.</source>
        <translation>जीवन पथ अंक 6 दर्शाता है कि आपमें ज़िम्मेदारी की प्रबल भावना है। आपको अपने समुदाय के लिए योगदान देना अच्छा लगता है, और लोग अक्सर सलाह के लिए आपके पास आते हैं, क्योंकि आप ध्यान से सुनते हैं और विनम्रता से बोलते हैं। ध्यान रखें कि दूसरों की समस्याओं का बोझ ज़रूरत से ज़्यादा अपने ऊपर न लें, क्योंकि आपके लिए मना करना कठिन होता है। करुणा और उदारता आपके स्वभाव का मूल हैं। छोटी उम्र से ही आप दूसरों को और उनकी ज़रूरतों को समझते आए हैं। समाज सेवा के प्रति आपका समर्पण सराहनीय है, लेकिन इसमें संतुलन बनाए रखें, ताकि इससे आपके अपने पारिवारिक जीवन और आपके सबसे क़रीबी लोगों को कभी नुक़सान न पहुँचे।</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. There is great depth to your thinking, and your intelligence draws you towards scientific research and the search for truth. You are also deeply spiritual and spend much time exploring your inner self. Your accuracy in judging situations and people is remarkable, and others value your quiet insight. Time alone helps you recharge and find answers.</source>
        <translation>स्वभाव से आप प्रायः शांत और स्नेही होते हैं। आपकी सोच में गहराई है, और आपकी बुद्धि आपको वैज्ञानिक अनुसंधान और सत्य की खोज की ओर ले जाती है। आपकी आध्यात्मिकता भी गहरी है, और आप अपने अंतर्मन को जानने में बहुत समय लगाते हैं। परिस्थितियों और लोगों को परखने में आपकी सटीकता उल्लेखनीय है, और दूसरे लोग आपकी शांत अंतर्दृष्टि को महत्व देते हैं। अकेले बिताया गया समय आपको नई ऊर्जा देता है और उत्तर खोजने में मदद करता है।</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Power and success attract you, and you have the confidence and competitive spirit to achieve them. You prefer practical affairs to idle dreams and know how to turn ideas into results. Money, status and luxury matter to you, and you are willing to work hard to earn them. Yet your true goal is a significant life, one that leaves a mark, so use your strength wisely and share your success with others.</source>
        <translation>आप बहुत भौतिकवादी हैं और धन-संपत्ति की अपनी ज़रूरतों को पूरा करने के तरीक़े सीखने पर ध्यान देते हैं। शक्ति और सफलता आपको आकर्षित करती हैं, और उन्हें पाने के लिए आपमें आत्मविश्वास और प्रतिस्पर्धा की भावना है। आप कोरे सपनों के बजाय व्यावहारिक कामों को पसंद करते हैं और विचारों को परिणामों में बदलना जानते हैं। धन, प्रतिष्ठा और विलासिता आपके लिए मायने रखते हैं, और उन्हें कमाने के लिए आप कड़ी मेहनत करने को तैयार रहते हैं। फिर भी आपका असली लक्ष्य एक सार्थक जीवन है, ऐसा जीवन जो अपनी छाप छोड़े, इसलिए अपनी शक्ति का समझदारी से उपयोग करें और अपनी सफलता दूसरों के साथ बाँटें।</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You are reliable and honourable, and you feel a deep sensitivity towards the whole world. Your energy and sense of responsibility carry you far. You have a real aptitude as a philosopher, a writer or a leader. Remember not to overwork yourself in the service of others; you help best when you also care for yourself.</source>
        <translation>जीवन पथ अंक 9 के साथ आप उदार और स्नेहशील हैं, और आपमें मानवता की सेवा करने की जन्मजात प्रेरणा है। आप भरोसेमंद और सम्माननीय हैं, और पूरी दुनिया के प्रति गहरी संवेदनशीलता महसूस करते हैं। आपकी ऊर्जा और ज़िम्मेदारी की भावना आपको बहुत आगे ले जाती है। आपमें दार्शनिक, लेखक या नेता बनने की सच्ची योग्यता है। याद रखें कि दूसरों की सेवा में अपने ऊपर ज़रूरत से ज़्यादा काम का बोझ न डालें; जब आप अपना भी ध्यान रखते हैं, तभी आप सबसे अच्छी तरह मदद कर पाते हैं।</translation>
    </message>
    <message>
        <source>This is a master number and is associated with spiritual awareness. You seek knowledge and spirituality beyond the ordinary, and you carry yourself with culture and good manners. You are an unusual person with much to offer the world. Your vision reaches further than most, and with it comes a gift for leadership that can inspire many people when you learn to trust it.</source>
        <translation>यह एक मास्टर अंक है और आध्यात्मिक जागरूकता से जुड़ा है। आप साधारण से परे ज्ञान और आध्यात्मिकता की खोज करते हैं, और आपके आचरण में संस्कार और शिष्टता झलकती है। आप एक असाधारण व्यक्ति हैं, जिसके पास दुनिया को देने के लिए बहुत कुछ है। आपकी दृष्टि अधिकांश लोगों से कहीं आगे तक जाती है, और इसके साथ नेतृत्व की ऐसी प्रतिभा आती है जो बहुत से लोगों को प्रेरित कर सकती है, बशर्ते आप उस पर भरोसा करना सीख लें।</translation>
    </message>
    <message>
        <source>The number 22 is the most powerful of all the Life Path numbers. It is also one of the hardest to live up to, for it asks a great deal of those who carry it. You have many talents and the ability to use them together. You are the master builder, able to turn big dreams into solid reality. Fame and recognition can come to you, but only through hard work and steady effort. When you apply yourself with patience, you can achieve more in a short time than most people manage in a whole lifetime.</source>
        <translation>22 सभी जीवन पथ अंकों में सबसे शक्तिशाली अंक है। यह उन अंकों में से भी है जिनकी अपेक्षाओं पर खरा उतरना सबसे कठिन है, क्योंकि यह इस अंक वाले लोगों से बहुत कुछ माँगता है। आपमें कई प्रतिभाएँ हैं और उन्हें एक साथ उपयोग करने की क्षमता भी। आप महान निर्माता हैं, जो बड़े सपनों को ठोस वास्तविकता में बदल सकते हैं। प्रसिद्धि और पहचान आपको मिल सकती है, लेकिन केवल कड़ी मेहनत और निरंतर प्रयास से। जब आप धैर्य के साथ जुटते हैं, तो थोड़े समय में उससे कहीं अधिक हासिल कर सकते हैं जितना अधिकांश लोग पूरे जीवन में कर पाते हैं।</translation>
    </message>
    <message>
        <source>Your Duda Zizi Zadura is: </source>
        <translation>आपका Duda Zizi Zadura: </translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>कृपया अपना पहला नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>कृपया अपना उपनाम दर्ज करें</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>कृपया अपने जन्म का दिन चुनें</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>कृपया अपने जन्म का महीना चुनें</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>कृपया अपने जन्म का वर्ष चुनें</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>कृपया सही दिन या महीना चुनें!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>कृपया सही दिन या महीना चुनें!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>कृपया नीचे दिया गया विवरण भरें</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>पहला नाम</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>मध्य नाम</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>उपनाम</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>जन्म तिथि</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>आगे (&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>जन्म का महीना</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>जन्म का दिन</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>जन्म का वर्ष</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ऑनलाइन सहायता (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>हमारी वेबसाइट पर जाएँ (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>सॉफ़्टवेयर अपडेट देखें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>सॉफ़्टवेयर के बारे में (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>दान करें (&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>ऑनलाइन पैसे कमाएँ (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Licenses</source>
        <translation>लाइसेंस (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>प्रोग्राम पहले से चल रहा है</translation>
    </message>
</context>
<context>
    <name>PromotionLabels</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Runeforum Now</source>
        <translation>रहस्यवाद पर सबसे लोकप्रिय ऑनलाइन चर्चा मंच। रहस्यवाद से जुड़ी हर चीज़ का सबसे अच्छा स्रोत। अभी Runeforum पर आएँ</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>इस सॉफ़्टवेयर पर अपनी साइट का ब्रांड लगाकर जुड़ाव और ट्रैफ़िक बढ़ाएँ। यहाँ अपनी साइट का नाम और लिंक दें। विवरण “सहायता” में देखें। अधिक जानकारी के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>घर बैठे कमाई का मौक़ा। अपना इंटरनेट व्यवसाय शुरू करें और ऑनलाइन पैसे कमाएँ। यह सॉफ़्टवेयर अपनी वेबसाइट के ब्रांड के साथ पाएँ। अधिक जानकारी के लिए यहाँ क्लिक करें।</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The web browser could not be started. To see the page, copy its address below into a web browser.</source>
        <translation>वेब ब्राउज़र शुरू नहीं हो सका। पेज देखने के लिए नीचे दिया गया उसका पता किसी वेब ब्राउज़र में कॉपी करें।</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>आपका ईमेल पता</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>आपका संदेश</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>मित्र का नाम</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>मित्र का ईमेल पता</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>कृपया अलग-अलग ईमेल पते दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>कृपया सही ईमेल पता दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया अपना नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>कृपया अपना ईमेल पता दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>कृपया अपना संदेश दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>कृपया अपने मित्र का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>कृपया अपने मित्र का ईमेल पता दर्ज करें</translation>
    </message>
    <message>
        <source>Please Shorten Your Referral Details</source>
        <translation>कृपया मित्र को भेजी जाने वाली जानकारी छोटी करें</translation>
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
        <translation>प्रिंट करें (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>वापस (&amp;B)</translation>
    </message>
    <message>
        <source>Your reading</source>
        <translation>आपका फलादेश</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>फलादेश प्रिंट नहीं हो सका।</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>इस सॉफ़्टवेयर का कोई अपडेट उपलब्ध हो सकता है।
क्या आप अपडेट की जाँच करना चाहते हैं?</translation>
    </message>
</context>
</TS>
