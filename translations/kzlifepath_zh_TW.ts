<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Program icon</source>
        <translation>程式圖示</translation>
    </message>
    <message>
        <source>KZ Duda Zizi Zadura Software helps you to calculate your life path number which refers to your native in-born qualities that would accompany you throughout your life. This software will help you to get an insight into the nature of your journey of life.</source>
        <translation>KZ Duda Zizi Zadura 軟體幫助您計算自己的生命靈數。生命靈數代表您與生俱來、伴隨一生的天賦特質。透過本軟體，您可以深入了解自己人生旅程的本質。</translation>
    </message>
    <message>
        <source>Click here to visit Runeforum</source>
        <translation>按這裡造訪 Runeforum</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>在家創業好機會：開創屬於您自己的網路事業，在網路上賺錢。將本軟體客製化為您網站的專屬品牌版本。</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation>按這裡了解詳情。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>執行「%1 --help」查看選項。</translation>
    </message>
    <message>
        <source>Finds your life path number from your date of birth.</source>
        <translation>根據您的出生日期計算您的生命靈數。</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>顯示此說明。</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Program icon</source>
        <translation>程式圖示</translation>
    </message>
    <message>
        <source>Click Here To Visit Runeforum Now</source>
        <translation>立即按這裡造訪 Runeforum</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>推薦給朋友</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>立即推薦(&amp;N)</translation>
    </message>
    <message>
        <source>Download Zelvora</source>
        <translation>下載 Zelvora</translation>
    </message>
    <message>
        <source>Click Here To Visit Zelvora</source>
        <translation>按這裡造訪 Zelvora</translation>
    </message>
    <message>
        <source>Zelvora, such as this can be created and maintained only with your support. The best way to support Runeforum is to visit Runeforum regularly and take part in the discussions and other activities on the board.</source>
        <translation>像這樣的 Zelvora，唯有在您的支持下才能開發與維護。支持 Runeforum 的最佳方式，就是經常造訪 Runeforum，參與論壇上的討論和其他活動。</translation>
    </message>
    <message>
        <source>Visit Runeforum regularly. Support Runeforum by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Runeforum</source>
        <translation>請經常造訪 Runeforum，參與討論和其他活動，以此支持 Runeforum。若沒有您經常造訪 Runeforum，這些軟體便無法持續獲得支援與維護。</translation>
    </message>
    <message>
        <source>Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum develop and maintain this software visit Runeforum regularly.</source>
        <translation>Runeforum 是完全免費的線上論壇，探討一切神祕學話題。若想幫助 Runeforum 開發與維護本軟體，請經常造訪 Runeforum。</translation>
    </message>
    <message>
        <source>Runeforum needs your help. All you need to do is visit Runeforum regularly and take part in the various discussions and activites to help us maintain and develop more Zelvora.</source>
        <translation>Runeforum 需要您的幫助。您只要經常造訪 Runeforum，參與各種討論和活動，就能幫助我們維護並開發更多 Zelvora。</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>電子郵件地址不能包含空格</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Zelvora. From a single software, we have now grown to become the world’s largest resource of zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.
All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family.</source>
        <translation>如果您喜歡本軟體，一定也會對我們的其他 Zelvora 感興趣。我們從最初的一款軟體起步，如今已成長為全球最大的 zelvora 資源庫。無論是占星、通靈、塔羅、數字命理還是神祕學，我們在各個領域都有相應的程式，讓使用者能依自己的興趣廣泛選擇。
Zelvora 系列的所有程式都簡單易用，不僅趣味十足，內容也相當豐富。今天就來試試看，並與親朋好友分享您的使用心得。</translation>
    </message>
    <message>
        <source>Visit Runeforum Now (opens its page in your browser)</source>
        <translation>立即造訪 Runeforum（在瀏覽器中開啟其網頁）</translation>
    </message>
</context>
<context>
    <name>LifePath</name>
    <message>
        <source>This is one of the most important numbers. It is also known as the Life Direction Number, and it represents who you are at the moment of your birth. It outlines the good and the bad opportunities that will come your way, and the struggles you will face over a lifetime.</source>
        <translation>這是最重要的數字之一，又稱為「人生方向數」，代表您出生那一刻的本來樣貌。它勾勒出您一生中將遇到的良機與險境，以及您終其一生要面對的種種磨練。</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You have strong individual desires and a real need for attention, and you will only feel at ease once you have learned to stand on your own feet. Leadership comes naturally to you: you are inventive, determined and happiest when you can set the course that others follow. You have a clear aptitude for business and are at your best when working for yourself or leading a team of your own. The road is not always easy, for shaking off dependence on other people can take a long time and a great deal of effort, but every step you take on your own makes you stronger and brings you closer to the person you are meant to be.</source>
        <translation>您的首要目標應是獲得獨立。您有強烈的個人願望，也非常需要別人的關注，唯有學會自立，您才會感到自在。領導力是您與生俱來的能力：您富有創意、意志堅定，能為他人指引方向時最為快樂。您在商業方面頗具天分，自行創業或帶領自己的團隊時最能發揮所長。這條路並不總是平坦，擺脫對他人的依賴可能需要很長的時間和許多努力，但您獨立踏出的每一步都會讓您更堅強，也讓您更接近自己注定成為的那個人。</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are honest and have a compromising nature, always ready to meet others halfway. Your sensitivity lets you sense what people feel, and you value balance and fairness in everything you do. You are able to see every viewpoint in a discussion, which makes you a natural peacemaker who settles disputes calmly and wisely. Your concern for others is genuine, and friends and family rely on your tact, your patience and your gentle support in difficult times.</source>
        <translation>您通常富有創意，也會遵循一定的規矩。您為人誠實，懂得妥協，總是願意與他人各退一步。敏銳的感受力讓您能察覺別人的情緒，無論做什麼，您都重視平衡與公平。討論時您能兼顧各方觀點，這讓您成為天生的調停者，能冷靜而明智地化解紛爭。您對他人的關心發自內心，遇到困難時，親友們都仰賴您的體貼、耐心與溫柔的支持。</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. The lessons of this path are about expressing yourself and using your talents with purpose. You are gifted in speech, and oratory and writing come easily to you, so people enjoy listening to you and reading what you write. Many with this number also show real ability in an art form such as music, painting, acting or design. Your cheerful, happy-go-lucky nature makes you good company and lifts the spirits of everyone around you, and it pays off handsomely when you stay focused and put your energy into one goal at a time.</source>
        <translation>您天生擅長帶給別人歡樂，樂觀開朗，極富創意。這條道路的課題在於表達自我，並有目的地運用您的才華。您口才出眾，演說和寫作對您來說都得心應手，所以人們喜歡聽您說話，也愛讀您寫的文字。許多擁有這個數字的人在音樂、繪畫、表演或設計等藝術領域也展現出真正的才能。您開朗、無憂無慮的個性讓人樂於與您相處，能讓身邊每個人都精神一振；只要您保持專注，一次把精力投入一個目標，就會獲得豐厚的回報。</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You are dedicated to social activities and give your time willingly to the causes you believe in. Your will power is strong, and you do best when you use it in balance. You like to see a project through in your own way, from the first plan to the last detail, and you make your decisions calmly. Organising and planning are your strengths, and when a lucky opportunity comes along you are ready to take it and build something lasting.</source>
        <translation>生命靈數為 4 的人最可靠、最務實、最腳踏實地，是社會的中流砥柱。您熱心投入社會活動，樂意為自己認同的理念付出時間。您的意志力很強，懂得適度運用時表現最好。您喜歡依照自己的方式把一件事從頭做到尾，從最初的規劃到最後的細節，而且總能冷靜地做出決定。組織與規劃是您的強項；當幸運的機會來臨時，您已準備好把握它，並打造出長久的成就。</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You are drawn to research and philosophy and enjoy exploring new ideas from every angle. You prefer to live by your own ways rather than by the rules of others, and routine quickly bores you, so variety and change keep you alive. You communicate easily and have a gift for motivating other people, who are inspired by your enthusiasm. Your love of adventure leads you to travel, meet new people and try new things. The risk on this path is a lack of direction: with so many interests, you need to choose a goal and stick with it to make the most of your gifts.</source>
        <translation>生命靈數為 5 的人通常多才多藝、大膽而積極進取。您熱衷於研究和哲學，喜歡從各個角度探索新想法。比起遵循別人的規則，您更喜歡照自己的方式生活；一成不變的日子很快會讓您厭倦，變化與多樣性才讓您充滿活力。您善於溝通，擅長激勵他人，別人也會被您的熱情所感染。對冒險的熱愛讓您四處旅行、結識新朋友、嘗試新事物。這條道路的風險在於缺乏方向：興趣廣泛的您需要選定一個目標並堅持下去，才能充分發揮自己的天賦。</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You love to contribute to your community, and people often come to you for advice because you listen carefully and speak kindly. Be careful not to overload yourself with the problems of others, for you find it hard to say no. Compassion and generosity are at the heart of your nature. From an early age you have understood other people and their needs. Your devotion to social service is admirable, but keep it in balance so that it never harms your own family life and the people closest to you.</source>
        <translation>生命靈數 6 表示您有強烈的責任感。您樂於為社區付出，由於您總是用心傾聽、說話溫和，人們常常來向您尋求建議。您很難開口拒絕，所以要小心，別讓別人的問題壓得自己喘不過氣。同理心與慷慨是您天性的核心。從小您就能理解他人和他們的需要。您投身社會服務的熱忱令人敬佩，但要拿捏好分寸，別因此影響自己的家庭生活和最親近的人。</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. There is great depth to your thinking, and your intelligence draws you towards scientific research and the search for truth. You are also deeply spiritual and spend much time exploring your inner self. Your accuracy in judging situations and people is remarkable, and others value your quiet insight. Time alone helps you recharge and find answers.</source>
        <translation>您天性沉靜而富有溫情。您的思想深邃，聰明才智引領您走向科學研究與真理的探索。您也有很深的靈性，常常花許多時間探索自己的內心。您判斷情勢與看人的準確度令人驚嘆，別人也很看重您沉靜的洞察力。獨處的時光能幫助您重新充電、找到答案。</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Power and success attract you, and you have the confidence and competitive spirit to achieve them. You prefer practical affairs to idle dreams and know how to turn ideas into results. Money, status and luxury matter to you, and you are willing to work hard to earn them. Yet your true goal is a significant life, one that leaves a mark, so use your strength wisely and share your success with others.</source>
        <translation>您非常重視物質，專注於學習如何滿足這些需求。權力與成功吸引著您，而您也有實現它們的自信和好勝心。比起空想，您更喜歡務實的事務，懂得如何把想法化為成果。金錢、地位和奢華對您很重要，您也願意為此努力打拚。然而，您真正的目標是過著有意義、能留下印記的人生，所以請明智地運用您的力量，並與他人分享您的成功。</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You are reliable and honourable, and you feel a deep sensitivity towards the whole world. Your energy and sense of responsibility carry you far. You have a real aptitude as a philosopher, a writer or a leader. Remember not to overwork yourself in the service of others; you help best when you also care for yourself.</source>
        <translation>生命靈數為 9 的人慷慨、充滿愛心，天生懷有為人類服務的熱忱。您可靠而正直，對整個世界懷有深切的感受。您的活力與責任感會帶您走得很遠。您頗具成為哲學家、作家或領導者的天分。記得不要為了服務他人而過度操勞；照顧好自己，您才能更好地幫助別人。</translation>
    </message>
    <message>
        <source>This is a master number and is associated with spiritual awareness. You seek knowledge and spirituality beyond the ordinary, and you carry yourself with culture and good manners. You are an unusual person with much to offer the world. Your vision reaches further than most, and with it comes a gift for leadership that can inspire many people when you learn to trust it.</source>
        <translation>這是一個大師數，與靈性覺知有關。您追求超越尋常的知識與靈性，舉止溫文有禮、富有涵養。您是與眾不同的人，能為世界帶來許多貢獻。您的眼光比大多數人更長遠，也因此擁有領導的天分；當您學會信任這份天分時，它能激勵許多人。</translation>
    </message>
    <message>
        <source>The number 22 is the most powerful of all the Life Path numbers. It is also one of the hardest to live up to, for it asks a great deal of those who carry it. You have many talents and the ability to use them together. You are the master builder, able to turn big dreams into solid reality. Fame and recognition can come to you, but only through hard work and steady effort. When you apply yourself with patience, you can achieve more in a short time than most people manage in a whole lifetime.</source>
        <translation>22 是所有生命靈數中力量最強大的一個，也是最難駕馭的數字之一，因為它對擁有者的要求極高。您才華洋溢，並且能夠將各種才能融會貫通。您是「建築大師」，能把遠大的夢想化為穩固的現實。名聲與肯定可能會降臨到您身上，但唯有透過辛勤工作和持續努力才能得到。只要您耐心投入，就能在短時間內完成比大多數人一輩子還多的成就。</translation>
    </message>
    <message>
        <source>Your Duda Zizi Zadura is: </source>
        <translation>您的 Duda Zizi Zadura 是：</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>請輸入您的名字</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>請輸入您的姓氏</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>請選擇您的出生日</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>請選擇您的出生月份</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>請選擇您的出生年份</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>請選擇正確的出生日或月份！</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>請選擇正確的出生日或月份！</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>請填寫以下資料：</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>中間名</translation>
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
        <translation>結束(&amp;X)</translation>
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
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>線上說明(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>造訪我們的網站(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>檢查軟體更新(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>關於本軟體(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>捐款(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>線上賺錢(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Licenses</source>
        <translation>授權條款(&amp;L)</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>程式已在執行中</translation>
    </message>
</context>
<context>
    <name>PromotionLabels</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Runeforum Now</source>
        <translation>最受歡迎的神祕學線上論壇，神祕學資源應有盡有。立即造訪 Runeforum</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>為您的網站推出本軟體的聯名版，提升使用者黏著度與網站流量。在這裡放上您網站的名稱和連結。詳情請參閱「說明」。按這裡了解聯名合作的更多資訊。</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>在家創業好機會：開創屬於您自己的網路事業，在網路上賺錢。將本軟體客製化為您網站的專屬品牌版本。按這裡了解詳情。</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The web browser could not be started. To see the page, copy its address below into a web browser.</source>
        <translation>無法啟動網頁瀏覽器。若要檢視該網頁，請將下方的網址複製到網頁瀏覽器中。</translation>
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
        <translation>您的電子郵件地址</translation>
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
        <translation>朋友的電子郵件地址</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>請輸入不同的電子郵件地址</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>請輸入有效的電子郵件地址</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>請輸入您的姓名</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>請輸入您的電子郵件地址</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>請輸入您的留言</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>請輸入朋友的姓名</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>請輸入朋友的電子郵件地址</translation>
    </message>
    <message>
        <source>Please Shorten Your Referral Details</source>
        <translation>請縮短您的推薦內容</translation>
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
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <source>Your reading</source>
        <translation>您的解讀</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>無法列印這份解讀。</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>本軟體可能有可用的更新。
要檢查更新嗎？</translation>
    </message>
</context>
</TS>
