<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Program icon</source>
        <translation>Biểu tượng chương trình</translation>
    </message>
    <message>
        <source>KZ Duda Zizi Zadura Software helps you to calculate your life path number which refers to your native in-born qualities that would accompany you throughout your life. This software will help you to get an insight into the nature of your journey of life.</source>
        <translation>Phần mềm KZ Duda Zizi Zadura giúp bạn tính con số chủ đạo của mình, con số nói lên những phẩm chất bẩm sinh sẽ đồng hành cùng bạn suốt cuộc đời. Phần mềm này sẽ giúp bạn hiểu sâu hơn về bản chất hành trình cuộc đời mình.</translation>
    </message>
    <message>
        <source>Click here to visit Runeforum</source>
        <translation>Nhấp vào đây để truy cập Runeforum</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Cơ hội kinh doanh tại nhà: tự mở công việc kinh doanh trên Internet và kiếm tiền trực tuyến. Nhận phần mềm này mang thương hiệu trang web của bạn.</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation> Nhấp vào đây để biết thêm.</translation>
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
        <translation>Chạy “%1 --help” để xem các tùy chọn.</translation>
    </message>
    <message>
        <source>Finds your life path number from your date of birth.</source>
        <translation>Tính con số chủ đạo của bạn từ ngày sinh.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Hiển thị phần trợ giúp này.</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Program icon</source>
        <translation>Biểu tượng chương trình</translation>
    </message>
    <message>
        <source>Click Here To Visit Runeforum Now</source>
        <translation>Nhấp vào đây để ghé thăm Runeforum ngay</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Th&amp;oát</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Giới thiệu cho một người bạn</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Giới thiệu ngay</translation>
    </message>
    <message>
        <source>Download Zelvora</source>
        <translation>Tải về Zelvora</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Zelvora. From a single software, we have now grown to become the world’s largest resource of zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.
All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family.</source>
        <translation>Nếu bạn thích phần mềm này, chắc chắn bạn cũng sẽ quan tâm đến những phần mềm Zelvora khác của chúng tôi. Khởi đầu từ một phần mềm duy nhất, giờ đây chúng tôi đã trở thành nguồn phần mềm Zelvora lớn nhất thế giới. Dù là chiêm tinh, ngoại cảm, tarot, thần số học hay huyền học, chúng tôi đều có chương trình cho mọi lĩnh vực, mang đến cho người dùng nhiều lựa chọn tùy theo sở thích.
Tất cả các chương trình trong bộ Zelvora đều đơn giản và dễ sử dụng. Chúng không chỉ thú vị mà còn rất bổ ích. Hãy dùng thử ngay hôm nay và chia sẻ trải nghiệm của bạn với bạn bè và gia đình.</translation>
    </message>
    <message>
        <source>Click Here To Visit Zelvora</source>
        <translation>Nhấp vào đây để xem Zelvora</translation>
    </message>
    <message>
        <source>Zelvora, such as this can be created and maintained only with your support. The best way to support Runeforum is to visit Runeforum regularly and take part in the discussions and other activities on the board.</source>
        <translation>Những phần mềm Zelvora như thế này chỉ có thể được tạo ra và duy trì nhờ sự ủng hộ của bạn. Cách tốt nhất để ủng hộ Runeforum là thường xuyên ghé thăm và tham gia thảo luận cùng các hoạt động khác trên diễn đàn.</translation>
    </message>
    <message>
        <source>Visit Runeforum regularly. Support Runeforum by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Runeforum</source>
        <translation>Hãy thường xuyên ghé thăm Runeforum và ủng hộ diễn đàn bằng cách tham gia thảo luận cùng các hoạt động khác. Các phần mềm này chỉ có thể được hỗ trợ và duy trì khi bạn thường xuyên ghé thăm Runeforum.</translation>
    </message>
    <message>
        <source>Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum develop and maintain this software visit Runeforum regularly.</source>
        <translation>Runeforum là diễn đàn thảo luận trực tuyến MIỄN PHÍ về mọi điều huyền bí. Để giúp Runeforum phát triển và duy trì phần mềm này, hãy thường xuyên ghé thăm Runeforum.</translation>
    </message>
    <message>
        <source>Runeforum needs your help. All you need to do is visit Runeforum regularly and take part in the various discussions and activites to help us maintain and develop more Zelvora.</source>
        <translation>Runeforum cần sự giúp đỡ của bạn. Bạn chỉ cần thường xuyên ghé thăm Runeforum và tham gia các cuộc thảo luận và hoạt động đa dạng trên diễn đàn để giúp chúng tôi duy trì và phát triển thêm nhiều phần mềm Zelvora.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Địa chỉ email không được chứa dấu cách</translation>
    </message>
    <message>
        <source>Visit Runeforum Now (opens its page in your browser)</source>
        <translation>Ghé thăm Runeforum ngay (mở trang trong trình duyệt của bạn)</translation>
    </message>
</context>
<context>
    <name>LifePath</name>
    <message>
        <source>This is one of the most important numbers. It is also known as the Life Direction Number, and it represents who you are at the moment of your birth. It outlines the good and the bad opportunities that will come your way, and the struggles you will face over a lifetime.</source>
        <translation>Đây là một trong những con số quan trọng nhất. Con số này còn được gọi là con số định hướng cuộc đời và thể hiện con người bạn vào thời khắc bạn chào đời. Nó phác họa những cơ hội tốt và xấu sẽ đến với bạn, cũng như những khó khăn bạn sẽ phải đối mặt trong suốt cuộc đời.</translation>
    </message>
    <message>
        <source>Your main purpose should be attaining independency. You have strong individual desires and a real need for attention, and you will only feel at ease once you have learned to stand on your own feet. Leadership comes naturally to you: you are inventive, determined and happiest when you can set the course that others follow. You have a clear aptitude for business and are at your best when working for yourself or leading a team of your own. The road is not always easy, for shaking off dependence on other people can take a long time and a great deal of effort, but every step you take on your own makes you stronger and brings you closer to the person you are meant to be.</source>
        <translation>Mục tiêu chính của bạn nên là giành được sự độc lập. Bạn có những khát vọng cá nhân mạnh mẽ và thực sự cần được chú ý, và bạn chỉ cảm thấy thoải mái khi đã học được cách tự đứng trên đôi chân của mình. Bạn có tố chất lãnh đạo bẩm sinh: bạn sáng tạo, quyết đoán và hạnh phúc nhất khi được vạch ra hướng đi cho người khác noi theo. Bạn có năng khiếu kinh doanh rõ rệt và phát huy tốt nhất khi tự làm chủ hoặc dẫn dắt đội ngũ của riêng mình. Con đường này không phải lúc nào cũng dễ dàng, vì thoát khỏi sự phụ thuộc vào người khác có thể mất nhiều thời gian và công sức, nhưng mỗi bước bạn tự mình bước đi đều giúp bạn mạnh mẽ hơn và đưa bạn đến gần hơn với con người đích thực của mình.</translation>
    </message>
    <message>
        <source>Usually you are creative and follow certain protocols. You are honest and have a compromising nature, always ready to meet others halfway. Your sensitivity lets you sense what people feel, and you value balance and fairness in everything you do. You are able to see every viewpoint in a discussion, which makes you a natural peacemaker who settles disputes calmly and wisely. Your concern for others is genuine, and friends and family rely on your tact, your patience and your gentle support in difficult times.</source>
        <translation>Thông thường bạn giàu óc sáng tạo và tuân theo những nguyên tắc nhất định. Bạn trung thực và có tính dung hòa, luôn sẵn sàng nhượng bộ để tìm tiếng nói chung với người khác. Sự nhạy cảm giúp bạn thấu hiểu cảm xúc của mọi người, và bạn coi trọng sự cân bằng và công bằng trong mọi việc mình làm. Trong một cuộc thảo luận, bạn có thể nhìn thấy mọi quan điểm, điều đó khiến bạn trở thành người hòa giải bẩm sinh, giải quyết các bất đồng một cách điềm tĩnh và khôn ngoan. Sự quan tâm của bạn dành cho người khác là chân thành, và bạn bè cũng như gia đình luôn trông cậy vào sự khéo léo, lòng kiên nhẫn và sự nâng đỡ dịu dàng của bạn trong những lúc khó khăn.</translation>
    </message>
    <message>
        <source>You are entertainers, optimists and very creative. The lessons of this path are about expressing yourself and using your talents with purpose. You are gifted in speech, and oratory and writing come easily to you, so people enjoy listening to you and reading what you write. Many with this number also show real ability in an art form such as music, painting, acting or design. Your cheerful, happy-go-lucky nature makes you good company and lifts the spirits of everyone around you, and it pays off handsomely when you stay focused and put your energy into one goal at a time.</source>
        <translation>Bạn là người có tài mang lại niềm vui, lạc quan và rất sáng tạo. Bài học của con đường này là biết thể hiện bản thân và sử dụng tài năng của mình một cách có mục đích. Bạn có khiếu ăn nói, việc diễn thuyết và viết lách đến với bạn thật dễ dàng, vì vậy mọi người thích lắng nghe bạn và đọc những gì bạn viết. Nhiều người mang con số này còn có năng khiếu thực sự về một loại hình nghệ thuật như âm nhạc, hội họa, diễn xuất hay thiết kế. Tính cách vui vẻ, vô tư giúp bạn trở thành người bạn đồng hành dễ mến và tiếp thêm niềm vui cho mọi người xung quanh, và điều đó sẽ đem lại thành quả lớn khi bạn giữ được sự tập trung và dồn sức cho từng mục tiêu một.</translation>
    </message>
    <message>
        <source>The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; the keystone members of society. You are dedicated to social activities and give your time willingly to the causes you believe in. Your will power is strong, and you do best when you use it in balance. You like to see a project through in your own way, from the first plan to the last detail, and you make your decisions calmly. Organising and planning are your strengths, and when a lucky opportunity comes along you are ready to take it and build something lasting.</source>
        <translation>Số chủ đạo 4 tạo nên những con người đáng tin cậy, thực tế và vững vàng nhất, là những trụ cột của xã hội. Bạn tận tâm với các hoạt động xã hội và sẵn lòng dành thời gian cho những mục đích mà bạn tin tưởng. Ý chí của bạn rất mạnh mẽ, và bạn đạt kết quả tốt nhất khi sử dụng nó một cách cân bằng. Bạn thích theo đuổi một dự án đến cùng theo cách của riêng mình, từ kế hoạch đầu tiên đến chi tiết cuối cùng, và bạn đưa ra quyết định một cách điềm tĩnh. Tổ chức và lập kế hoạch là thế mạnh của bạn, và khi một cơ hội may mắn đến, bạn luôn sẵn sàng nắm lấy nó để xây dựng điều gì đó bền vững.</translation>
    </message>
    <message>
        <source>Generally people with 5 are very multitalented, bold, and progressive. You are drawn to research and philosophy and enjoy exploring new ideas from every angle. You prefer to live by your own ways rather than by the rules of others, and routine quickly bores you, so variety and change keep you alive. You communicate easily and have a gift for motivating other people, who are inspired by your enthusiasm. Your love of adventure leads you to travel, meet new people and try new things. The risk on this path is a lack of direction: with so many interests, you need to choose a goal and stick with it to make the most of your gifts.</source>
        <translation>Mang số chủ đạo 5, bạn thường rất đa tài, táo bạo và cầu tiến. Bạn bị cuốn hút bởi nghiên cứu và triết học, và thích khám phá những ý tưởng mới từ mọi góc độ. Bạn thích sống theo cách của riêng mình hơn là theo quy tắc của người khác, và nếp sống đơn điệu nhanh chóng khiến bạn chán, vì vậy chính sự đa dạng và đổi thay mới giúp bạn tràn đầy sức sống. Bạn giao tiếp dễ dàng và có năng khiếu truyền động lực cho người khác, và sự nhiệt huyết của bạn tiếp thêm cảm hứng cho họ. Niềm đam mê phiêu lưu đưa bạn đi du lịch, gặp gỡ những người mới và thử những điều mới. Rủi ro trên con đường này là thiếu định hướng: với quá nhiều mối quan tâm, bạn cần chọn một mục tiêu và kiên trì theo đuổi nó để phát huy tối đa tài năng của mình.</translation>
    </message>
    <message>
        <source>The Life Path 6 indicates that you have a strong sense of responsibility. You love to contribute to your community, and people often come to you for advice because you listen carefully and speak kindly. Be careful not to overload yourself with the problems of others, for you find it hard to say no. Compassion and generosity are at the heart of your nature. From an early age you have understood other people and their needs. Your devotion to social service is admirable, but keep it in balance so that it never harms your own family life and the people closest to you.</source>
        <translation>Số chủ đạo 6 cho thấy bạn có tinh thần trách nhiệm cao. Bạn thích đóng góp cho cộng đồng, và mọi người thường tìm đến bạn để xin lời khuyên vì bạn biết chăm chú lắng nghe và nói năng tử tế. Hãy cẩn thận đừng để bản thân quá tải vì những vấn đề của người khác, bởi bạn rất khó nói lời từ chối. Lòng trắc ẩn và sự hào phóng là cốt lõi trong bản tính của bạn. Ngay từ nhỏ, bạn đã thấu hiểu người khác và nhu cầu của họ. Sự tận tụy của bạn khi giúp đỡ mọi người thật đáng ngưỡng mộ, nhưng hãy giữ sự cân bằng để điều đó không bao giờ ảnh hưởng xấu đến cuộc sống gia đình của chính bạn và những người thân thiết nhất với bạn.</translation>
    </message>
    <message>
        <source>You tend to be calm and affectionate by nature. There is great depth to your thinking, and your intelligence draws you towards scientific research and the search for truth. You are also deeply spiritual and spend much time exploring your inner self. Your accuracy in judging situations and people is remarkable, and others value your quiet insight. Time alone helps you recharge and find answers.</source>
        <translation>Bạn thường có bản tính điềm tĩnh và giàu tình cảm. Suy nghĩ của bạn rất sâu sắc, và trí tuệ đưa bạn đến với nghiên cứu khoa học và hành trình tìm kiếm chân lý. Bạn cũng là người rất coi trọng đời sống tâm linh và dành nhiều thời gian khám phá thế giới nội tâm của mình. Bạn đánh giá tình huống và con người với độ chính xác đáng nể, và người khác trân trọng sự thấu suốt thầm lặng của bạn. Những khoảng thời gian một mình giúp bạn nạp lại năng lượng và tìm ra câu trả lời.</translation>
    </message>
    <message>
        <source>You are very materialistic and are focused on learning the ways to fulfill these needs. Power and success attract you, and you have the confidence and competitive spirit to achieve them. You prefer practical affairs to idle dreams and know how to turn ideas into results. Money, status and luxury matter to you, and you are willing to work hard to earn them. Yet your true goal is a significant life, one that leaves a mark, so use your strength wisely and share your success with others.</source>
        <translation>Bạn rất coi trọng vật chất và luôn tìm cách thỏa mãn những nhu cầu về tiền bạc và của cải. Quyền lực và thành công cuốn hút bạn, và bạn có đủ sự tự tin cùng tinh thần cạnh tranh để đạt được chúng. Bạn chuộng những công việc thực tế hơn là những giấc mơ viển vông và biết cách biến ý tưởng thành kết quả. Tiền bạc, địa vị và sự xa hoa quan trọng với bạn, và bạn sẵn sàng làm việc chăm chỉ để có được chúng. Tuy vậy, mục tiêu thực sự của bạn là một cuộc đời có ý nghĩa, một cuộc đời để lại dấu ấn, vì thế hãy sử dụng sức mạnh của mình một cách khôn ngoan và chia sẻ thành công với người khác.</translation>
    </message>
    <message>
        <source>People with number 9 are generous, loving and have an inborn drive to serve the humankind. You are reliable and honourable, and you feel a deep sensitivity towards the whole world. Your energy and sense of responsibility carry you far. You have a real aptitude as a philosopher, a writer or a leader. Remember not to overwork yourself in the service of others; you help best when you also care for yourself.</source>
        <translation>Mang số chủ đạo 9, bạn hào phóng, giàu lòng yêu thương và có khát khao bẩm sinh được phụng sự nhân loại. Bạn đáng tin cậy và chính trực, và bạn có sự nhạy cảm sâu sắc với cả thế giới. Nghị lực và tinh thần trách nhiệm đưa bạn tiến xa. Bạn có tố chất thực sự của một triết gia, một nhà văn hay một nhà lãnh đạo. Hãy nhớ đừng làm việc quá sức khi phục vụ người khác; bạn giúp đỡ tốt nhất khi cũng biết chăm sóc bản thân.</translation>
    </message>
    <message>
        <source>This is a master number and is associated with spiritual awareness. You seek knowledge and spirituality beyond the ordinary, and you carry yourself with culture and good manners. You are an unusual person with much to offer the world. Your vision reaches further than most, and with it comes a gift for leadership that can inspire many people when you learn to trust it.</source>
        <translation>Đây là một con số bậc thầy, gắn liền với sự thức tỉnh tâm linh. Bạn tìm kiếm tri thức và tâm linh vượt ra ngoài những điều bình thường, và bạn cư xử có văn hóa, lịch thiệp. Bạn là một người đặc biệt, có nhiều điều để cống hiến cho thế giới. Tầm nhìn của bạn xa hơn phần lớn mọi người, và đi cùng với nó là năng khiếu lãnh đạo có thể truyền cảm hứng cho nhiều người khi bạn học được cách tin tưởng vào nó.</translation>
    </message>
    <message>
        <source>The number 22 is the most powerful of all the Life Path numbers. It is also one of the hardest to live up to, for it asks a great deal of those who carry it. You have many talents and the ability to use them together. You are the master builder, able to turn big dreams into solid reality. Fame and recognition can come to you, but only through hard work and steady effort. When you apply yourself with patience, you can achieve more in a short time than most people manage in a whole lifetime.</source>
        <translation>Số 22 là con số mạnh mẽ nhất trong tất cả các số chủ đạo. Đây cũng là một trong những con số khó gánh vác nhất, bởi nó đòi hỏi rất nhiều ở những người mang nó. Bạn có nhiều tài năng và khả năng kết hợp chúng với nhau. Bạn là bậc thầy kiến tạo, có thể biến những giấc mơ lớn thành hiện thực vững chắc. Danh tiếng và sự công nhận có thể đến với bạn, nhưng chỉ nhờ lao động chăm chỉ và nỗ lực bền bỉ. Khi kiên nhẫn dốc sức, bạn có thể đạt được trong thời gian ngắn nhiều hơn những gì phần lớn mọi người làm được trong cả cuộc đời.</translation>
    </message>
    <message>
        <source>Your Duda Zizi Zadura is: </source>
        <translation>Duda Zizi Zadura của bạn là: </translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Vui lòng nhập tên của bạn</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Vui lòng nhập họ của bạn</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>Vui lòng chọn ngày sinh của bạn</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>Vui lòng chọn tháng sinh của bạn</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>Vui lòng chọn năm sinh của bạn</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Vui lòng chọn ngày hoặc tháng hợp lệ!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Vui lòng chọn ngày hoặc tháng hợp lệ!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Vui lòng điền các thông tin dưới đây:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>Tên đệm</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Họ</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Ngày tháng năm sinh</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Tiếp t&amp;heo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Th&amp;oát</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Tháng sinh</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Ngày sinh</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Năm sinh</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>T&amp;rợ giúp</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Trợ giúp trực tuyến</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Truy cập trang &amp;web của chúng tôi</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Kiểm tra bản cập nhật</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Về phần mềm này</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Quyên góp</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Kiếm tiền trực tuyến</translation>
    </message>
    <message>
        <source>&amp;Licenses</source>
        <translation>Giấy &amp;phép</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>Phần mềm này đang chạy</translation>
    </message>
</context>
<context>
    <name>PromotionLabels</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Runeforum Now</source>
        <translation>Diễn đàn huyền học trực tuyến được yêu thích nhất, nguồn thông tin tốt nhất về mọi điều huyền bí. Ghé thăm Runeforum ngay</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Gắn thương hiệu của bạn lên phần mềm này để giữ chân khách và tăng lượt truy cập. Đặt tên và liên kết trang web của bạn tại đây. Xem chi tiết trong “Trợ giúp”. Nhấp vào đây để biết thêm.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Cơ hội kinh doanh tại nhà: tự mở công việc kinh doanh trên Internet và kiếm tiền trực tuyến. Nhận phần mềm này mang thương hiệu trang web của bạn. Nhấp vào đây để biết thêm.</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The web browser could not be started. To see the page, copy its address below into a web browser.</source>
        <translation>Không thể khởi động trình duyệt web. Để xem trang, hãy sao chép địa chỉ bên dưới vào một trình duyệt web.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Địa chỉ email của bạn</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Lời nhắn của bạn</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Tên người bạn</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Địa chỉ email người bạn</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Vui lòng nhập các địa chỉ email khác nhau</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Vui lòng nhập địa chỉ email hợp lệ</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Vui lòng nhập tên của bạn</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Vui lòng nhập email của bạn</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Vui lòng nhập lời nhắn của bạn</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Vui lòng nhập tên người bạn</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Vui lòng nhập email người bạn</translation>
    </message>
    <message>
        <source>Please Shorten Your Referral Details</source>
        <translation>Vui lòng rút gọn thông tin giới thiệu</translation>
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
        <translation>&amp;In</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Quay lại</translation>
    </message>
    <message>
        <source>Your reading</source>
        <translation>Lời luận giải dành cho bạn</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>Không thể in lời luận giải.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Có thể đã có bản cập nhật cho phần mềm này.
Bạn có muốn kiểm tra bản cập nhật không?</translation>
    </message>
</context>
</TS>
