<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Program icon</source>
        <translation>プログラムのアイコン</translation>
    </message>
    <message>
        <source>KZ Duda Zizi Zadura Software helps you to calculate your life path number which refers to your native in-born qualities that would accompany you throughout your life. This software will help you to get an insight into the nature of your journey of life.</source>
        <translation>KZ Duda Zizi Zaduraは、あなたのライフパスナンバーを計算するソフトウェアです。ライフパスナンバーは、一生あなたとともにある、生まれ持った資質を表します。このソフトウェアで、あなたの人生の旅がどのようなものかを深く知ることができます。</translation>
    </message>
    <message>
        <source>Click here to visit Runeforum</source>
        <translation>ここをクリックしてRuneforumへ</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>在宅ビジネスのチャンス。自分のインターネットビジネスを始めて、オンラインで収入を得ましょう。このソフトウェアを、あなたのWebサイト専用のブランド版にできます。</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation>詳しくはここをクリック</translation>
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
        <translation>オプションの一覧は「%1 --help」で表示できます。</translation>
    </message>
    <message>
        <source>Finds your life path number from your date of birth.</source>
        <translation>生年月日からあなたのライフパスナンバーを計算します。</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Program icon</source>
        <translation>プログラムのアイコン</translation>
    </message>
    <message>
        <source>Click Here To Visit Runeforum Now</source>
        <translation>今すぐここをクリックしてRuneforumへ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>友だちに紹介</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>今すぐ紹介(&amp;N)</translation>
    </message>
    <message>
        <source>Download Zelvora</source>
        <translation>Zelvoraをダウンロード</translation>
    </message>
    <message>
        <source>Click Here To Visit Zelvora</source>
        <translation>ここをクリックしてZelvoraへ</translation>
    </message>
    <message>
        <source>Zelvora, such as this can be created and maintained only with your support. The best way to support Runeforum is to visit Runeforum regularly and take part in the discussions and other activities on the board.</source>
        <translation>このようなZelvoraは、あなたのご支援があってこそ開発し、維持していくことができます。Runeforumを応援するいちばんの方法は、Runeforumを定期的に訪れ、掲示板での議論やさまざまな活動に参加することです。</translation>
    </message>
    <message>
        <source>Visit Runeforum regularly. Support Runeforum by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Runeforum</source>
        <translation>Runeforumを定期的に訪れてください。議論やさまざまな活動に参加することが、Runeforumへの応援になります。あなたに定期的にRuneforumを訪れていただかなければ、これらのソフトウェアを維持し、サポートし続けることはできません。</translation>
    </message>
    <message>
        <source>Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum develop and maintain this software visit Runeforum regularly.</source>
        <translation>Runeforumは、神秘にまつわるあらゆることを語り合える無料のオンライン掲示板です。Runeforumがこのソフトウェアを開発し、維持していけるよう、定期的にRuneforumを訪れてください。</translation>
    </message>
    <message>
        <source>Runeforum needs your help. All you need to do is visit Runeforum regularly and take part in the various discussions and activites to help us maintain and develop more Zelvora.</source>
        <translation>Runeforumにはあなたの助けが必要です。定期的にRuneforumを訪れ、さまざまな議論や活動に参加していただくだけで、私たちがZelvoraを維持し、さらに増やしていく力になります。</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>メールアドレスにスペースは使えません</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Zelvora. From a single software, we have now grown to become the world’s largest resource of zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.
All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family.</source>
        <translation>このソフトウェアを気に入っていただけたなら、私たちのほかのZelvoraにもきっと興味を持っていただけるはずです。たった一本のソフトウェアから始まった私たちは、今では世界最大のzelvoraの提供元に成長しました。占星術、霊能、タロット、数秘術、オカルトと、あらゆる分野のプログラムをそろえているので、興味に合わせて幅広く選んでいただけます。
Zelvoraシリーズのプログラムはどれもシンプルで使いやすく、楽しいだけでなく、役に立つ情報も満載です。今日さっそく試して、その体験を友だちや家族と分かち合ってください。</translation>
    </message>
    <message>
        <source>Visit Runeforum Now (opens its page in your browser)</source>
        <translation>今すぐRuneforumへ（ブラウザーでページを開きます）</translation>
    </message>
</context>
<context>
    <name>LifePath</name>
    <message>
        <source>This is one of the most important numbers. It is also known as the Life Direction Number, and it represents who you are at the moment of your birth. It outlines the good and the bad opportunities that will come your way, and the struggles you will face over a lifetime.</source>
        <translation>これは最も重要な数のひとつです。「人生の方向を示す数」とも呼ばれ、生まれた瞬間のありのままのあなたを表します。人生で巡ってくる良い機会と悪い機会、そして生涯を通じて向き合うことになる苦労を示しています。</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You have strong individual desires and a real need for attention, and you will only feel at ease once you have learned to stand on your own feet. Leadership comes naturally to you: you are inventive, determined and happiest when you can set the course that others follow. You have a clear aptitude for business and are at your best when working for yourself or leading a team of your own. The road is not always easy, for shaking off dependence on other people can take a long time and a great deal of effort, but every step you take on your own makes you stronger and brings you closer to the person you are meant to be.</source>
        <translation>あなたの一番の目的は、自立を果たすことです。自分自身の望みが強く、周りから注目されることを心から必要としています。自分の足で立てるようになってはじめて、安心できるでしょう。リーダーシップは生まれつき備わっていて、独創的で意志が固く、ほかの人が従う道筋を自分で決められるときに最も幸せを感じます。ビジネスの才能にも恵まれ、独立して働くときや自分のチームを率いるときに最も力を発揮します。ほかの人への依存から抜け出すには長い時間と大きな努力が必要なこともあり、道はいつも平坦とは限りません。それでも、自分の力で踏み出す一歩一歩があなたを強くし、本来のあなたへと近づけてくれます。</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are honest and have a compromising nature, always ready to meet others halfway. Your sensitivity lets you sense what people feel, and you value balance and fairness in everything you do. You are able to see every viewpoint in a discussion, which makes you a natural peacemaker who settles disputes calmly and wisely. Your concern for others is genuine, and friends and family rely on your tact, your patience and your gentle support in difficult times.</source>
        <translation>あなたは創造性に富み、決まりごとをきちんと守る人です。正直で協調性があり、いつでも相手に歩み寄る用意があります。感受性が鋭いので人の気持ちを感じ取ることができ、何をするにもバランスと公平さを大切にします。話し合いではどの立場の見方も理解できるため、争いを冷静かつ賢明に収める生まれながらの調停役です。人への思いやりは心からのもので、友人や家族は、困ったときにあなたの気配りと忍耐強さ、そして穏やかな支えを頼りにしています。</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. The lessons of this path are about expressing yourself and using your talents with purpose. You are gifted in speech, and oratory and writing come easily to you, so people enjoy listening to you and reading what you write. Many with this number also show real ability in an art form such as music, painting, acting or design. Your cheerful, happy-go-lucky nature makes you good company and lifts the spirits of everyone around you, and it pays off handsomely when you stay focused and put your energy into one goal at a time.</source>
        <translation>あなたは人を楽しませることが得意な楽天家で、とても創造力豊かです。この道の課題は、自分を表現し、目的を持って才能を生かすことです。話す才能に恵まれ、スピーチも文章もすらすらとこなすので、人々はあなたの話に喜んで耳を傾け、あなたの書いたものを楽しんで読みます。この数を持つ人の多くは、音楽、絵画、演技、デザインといった芸術の分野でも確かな才能を発揮します。明るくおおらかな性格のあなたは一緒にいて楽しい人で、周りのみんなを元気づけます。集中を切らさず、一度にひとつの目標にエネルギーを注げば、それは大きな成果となって返ってきます。</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You are dedicated to social activities and give your time willingly to the causes you believe in. Your will power is strong, and you do best when you use it in balance. You like to see a project through in your own way, from the first plan to the last detail, and you make your decisions calmly. Organising and planning are your strengths, and when a lucky opportunity comes along you are ready to take it and build something lasting.</source>
        <translation>ライフパスナンバー4の人は、誰よりも信頼でき、実際的で、地に足の着いた人です。まさに社会の要となる存在です。社会活動に熱心で、自分が信じる目的のためなら進んで時間を割きます。意志の力が強く、それをバランスよく使うときに最も力を発揮します。最初の計画から最後の細部まで、物事を自分のやり方でやり遂げるのを好み、決断は冷静に下します。整理と計画が得意で、幸運なチャンスが訪れたときにはすぐにつかみ、長く続くものを築き上げることができます。</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You are drawn to research and philosophy and enjoy exploring new ideas from every angle. You prefer to live by your own ways rather than by the rules of others, and routine quickly bores you, so variety and change keep you alive. You communicate easily and have a gift for motivating other people, who are inspired by your enthusiasm. Your love of adventure leads you to travel, meet new people and try new things. The risk on this path is a lack of direction: with so many interests, you need to choose a goal and stick with it to make the most of your gifts.</source>
        <translation>ライフパスナンバー5の人は、たいてい多才で大胆、そして進歩的です。研究や哲学に惹かれ、新しいアイデアをあらゆる角度から探るのを楽しみます。他人の決めたルールより自分のやり方で生きることを好み、決まりきった毎日にはすぐ退屈してしまうので、変化と多様さがあなたを生き生きとさせます。人とすぐに打ち解け、周りをやる気にさせる才能があり、人々はあなたの熱意に刺激を受けます。冒険を愛するあなたは、旅に出て、新しい人と出会い、新しいことに挑戦します。この道の落とし穴は、方向を見失うことです。興味の幅が広いからこそ、ひとつの目標を選んでやり抜くことが、才能を最大限に生かす鍵になります。</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You love to contribute to your community, and people often come to you for advice because you listen carefully and speak kindly. Be careful not to overload yourself with the problems of others, for you find it hard to say no. Compassion and generosity are at the heart of your nature. From an early age you have understood other people and their needs. Your devotion to social service is admirable, but keep it in balance so that it never harms your own family life and the people closest to you.</source>
        <translation>ライフパスナンバー6は、あなたが強い責任感の持ち主であることを示しています。地域のために尽くすことが大好きで、じっくり耳を傾け、優しく語りかけるあなたのもとには、よく人が相談にやって来ます。頼まれると断れない性格なので、他人の問題を抱え込みすぎないよう気をつけましょう。思いやりと寛大さこそが、あなたの本質です。幼いころから、あなたはほかの人の気持ちや、その人が必要としているものを理解してきました。社会奉仕への献身はすばらしいものですが、自分の家庭生活や身近な人たちを犠牲にしないよう、バランスを保つことが大切です。</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. There is great depth to your thinking, and your intelligence draws you towards scientific research and the search for truth. You are also deeply spiritual and spend much time exploring your inner self. Your accuracy in judging situations and people is remarkable, and others value your quiet insight. Time alone helps you recharge and find answers.</source>
        <translation>あなたは生まれつき穏やかで、愛情深い人です。思考にはとても深みがあり、その知性があなたを科学的な研究や真理の探究へと導きます。また、精神性がとても高く、自分の内面を見つめることに多くの時間を費やします。状況や人を見極める目の確かさは際立っていて、周りの人はあなたの静かな洞察力を高く評価しています。ひとりの時間が、エネルギーを充電し、答えを見つける助けになります。</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Power and success attract you, and you have the confidence and competitive spirit to achieve them. You prefer practical affairs to idle dreams and know how to turn ideas into results. Money, status and luxury matter to you, and you are willing to work hard to earn them. Yet your true goal is a significant life, one that leaves a mark, so use your strength wisely and share your success with others.</source>
        <translation>あなたは物質的なものをとても重んじ、それを満たす方法を身につけることに力を注ぎます。権力や成功に惹かれ、それを手にするだけの自信と負けん気を備えています。空想よりも現実的な物事を好み、アイデアを成果に変える方法を心得ています。お金や地位、ぜいたくはあなたにとって大切で、それを得るための努力を惜しみません。けれども、あなたが本当に目指しているのは、何かを残せる意義ある人生です。その力を賢く使い、成功をほかの人とも分かち合いましょう。</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You are reliable and honourable, and you feel a deep sensitivity towards the whole world. Your energy and sense of responsibility carry you far. You have a real aptitude as a philosopher, a writer or a leader. Remember not to overwork yourself in the service of others; you help best when you also care for yourself.</source>
        <translation>ライフパスナンバー9の人は寛大で愛情深く、人類のために尽くしたいという思いを生まれながらに持っています。信頼できる誠実な人で、世界全体に深い感受性を向けています。そのエネルギーと責任感が、あなたを遠くまで連れて行ってくれるでしょう。哲学者、作家、リーダーとしての確かな素質があります。人のために働きすぎないよう気をつけましょう。自分自身もいたわってこそ、最もよく人を助けられるのです。</translation>
    </message>
    <message>
        <source>This is a master number and is associated with spiritual awareness. You seek knowledge and spirituality beyond the ordinary, and you carry yourself with culture and good manners. You are an unusual person with much to offer the world. Your vision reaches further than most, and with it comes a gift for leadership that can inspire many people when you learn to trust it.</source>
        <translation>これはマスターナンバーのひとつで、霊的な目覚めと結びついています。あなたは並外れた知識と精神性を求め、教養と品のある振る舞いを身につけています。世界に多くのものをもたらすことのできる、まれな人です。そのビジョンは多くの人より遠くまで届き、それとともに授かったリーダーの資質は、あなたがそれを信じられるようになったとき、多くの人を奮い立たせます。</translation>
    </message>
    <message>
        <source>The number 22 is the most powerful of all the Life Path numbers. It is also one of the hardest to live up to, for it asks a great deal of those who carry it. You have many talents and the ability to use them together. You are the master builder, able to turn big dreams into solid reality. Fame and recognition can come to you, but only through hard work and steady effort. When you apply yourself with patience, you can achieve more in a short time than most people manage in a whole lifetime.</source>
        <translation>22は、すべてのライフパスナンバーの中で最も強い力を持つ数です。同時に、それを持つ人に多くを求めるため、その名にふさわしく生きるのが最も難しい数のひとつでもあります。あなたは多くの才能に恵まれ、それらを組み合わせて生かす力を持っています。大きな夢を確かな現実に変えることのできる「マスタービルダー」です。名声や評価を得ることもありますが、それは懸命な努力と地道な積み重ねがあってこそです。根気よく取り組めば、多くの人が一生かけて成し遂げる以上のことを、短い期間で達成できるでしょう。</translation>
    </message>
    <message>
        <source>Your Duda Zizi Zadura is: </source>
        <translation>あなたのDuda Zizi Zadura：</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>名を入力してください</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>姓を入力してください</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>生まれた日を選んでください</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>生まれた月を選んでください</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>生まれた年を選んでください</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>正しい日または月を選んでください</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>正しい日または月を選んでください</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>以下の項目を入力してください</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>ミドルネーム</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>生まれた月</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>生まれた日</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>生まれた年</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>オンラインヘルプ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Webサイトを開く(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>ソフトウェアの更新を確認(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>寄付(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>オンラインで稼ぐ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Licenses</source>
        <translation>ライセンス(&amp;L)</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>アプリケーションはすでに実行中です</translation>
    </message>
</context>
<context>
    <name>PromotionLabels</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Runeforum Now</source>
        <translation>いちばん人気の神秘系掲示板。神秘の情報が満載。今すぐRuneforumへ</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>このソフトをサイトとの共同ブランドに。ファンと訪問者が増えます。ここにサイト名とリンクを掲載。詳細は「ヘルプ」を見るか、ここをクリック</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>在宅ビジネスのチャンス。ネットで起業して収入を得ましょう。このソフトをあなたのサイト専用のブランド版に。詳しくはここをクリック</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The web browser could not be started. To see the page, copy its address below into a web browser.</source>
        <translation>Webブラウザーを起動できませんでした。ページを表示するには、下のアドレスをWebブラウザーにコピーしてください。</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>お名前</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>友だちの名前</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>友だちのメールアドレス</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>別々のメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>正しいメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>お名前を入力してください</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>メッセージを入力してください</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>友だちの名前を入力してください</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>友だちのメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please Shorten Your Referral Details</source>
        <translation>紹介の内容を短くしてください</translation>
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
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>Your reading</source>
        <translation>あなたの鑑定結果</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>鑑定結果を印刷できませんでした。</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>このソフトウェアの更新版が公開されている可能性があります。
更新を確認しますか？</translation>
    </message>
</context>
</TS>
