/*
 * Supplies the translatable texts of a reading: a general paragraph that is the same for every
 * number, one paragraph for each possible number, and a heading line that carries the number in
 * the default locale's digits. resultPieces joins these with blank lines into the four pieces a
 * result text is built from, in order. Every text goes through Texts::tr in the LifePath context
 * each time a function runs, so the words follow whatever translator is installed at that moment
 * rather than at start-up.
 */
#include "Descriptions.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace LifePath {

namespace {

// The texts of this file, translated in the "LifePath" context.
class Texts
{
    // The same context as the Texts class in Validation.cpp, so the strings of both files sit
    // together in one translation context.
    Q_DECLARE_TR_FUNCTIONS(LifePath)
};

} // namespace

// Independent of the number: the same paragraph follows every heading.
QString generalParagraph()
{
    return Texts::tr("This is one of the most important numbers. It is also known as the Life Direction "
                     "Number, and it represents who you are at the moment of your birth. It outlines the "
                     "good and the bad opportunities that will come your way, and the struggles you will "
                     "face over a lifetime.");
}

// One case per value in possibleNumbers; the comments below give sample totals from
// calculateLifePath that end at each number.
QString numberParagraph(int number)
{
    switch (number) {
    case 1:
        // Translations are looked up by the exact source text, so changing any word here makes a
        // new string that stays untranslated until the catalogues are updated. Totals such as 10,
        // 19 and 28 end here: 19 sums to 10, which folds once more to 1.
        return Texts::tr("Your main purpose should be attaining independency. You have strong individual "
                         "desires and a real need for attention, and you will only feel at ease once you "
                         "have learned to stand on your own feet. Leadership comes naturally to you: you "
                         "are inventive, determined and happiest when you can set the course that others "
                         "follow. You have a clear aptitude for business and are at your best when working "
                         "for yourself or leading a team of your own. The road is not always easy, for "
                         "shaking off dependence on other people can take a long time and a great deal of "
                         "effort, but every step you take on your own makes you stronger and brings you "
                         "closer to the person you are meant to be.");
    case 2:
        // Totals such as 2 and 20 end here, and so does 29: its digit sum 11 is not kept as a
        // master number, since only the total itself is tested, and it folds to 2.
        return Texts::tr("Usually you are creative and follow certain protocols. You are honest and have a "
                         "compromising nature, always ready to meet others halfway. Your sensitivity lets "
                         "you sense what people feel, and you value balance and fairness in everything you "
                         "do. You are able to see every viewpoint in a discussion, which makes you a natural "
                         "peacemaker who settles disputes calmly and wisely. Your concern for others is "
                         "genuine, and friends and family rely on your tact, your patience and your gentle "
                         "support in difficult times.");
    case 3:
        // Totals such as 3, 12, 21 and 30 end here.
        return Texts::tr("You are entertainers, optimists and very creative. The lessons of this path are "
                         "about expressing yourself and using your talents with purpose. You are gifted in "
                         "speech, and oratory and writing come easily to you, so people enjoy listening to "
                         "you and reading what you write. Many with this number also show real ability in "
                         "an art form such as music, painting, acting or design. Your cheerful, "
                         "happy-go-lucky nature makes you good company and lifts the spirits of everyone "
                         "around you, and it pays off handsomely when you stay focused and put your energy "
                         "into one goal at a time.");
    case 4:
        // Totals such as 4 and 13 end here; 22 would also sum to 4 but is kept whole as a master
        // number.
        return Texts::tr("The Life Path 4 produces the most reliable, practical, and down-to-earth of "
                         "individuals; the keystone members of society. You are dedicated to social "
                         "activities and give your time willingly to the causes you believe in. Your will "
                         "power is strong, and you do best when you use it in balance. You like to see a "
                         "project through in your own way, from the first plan to the last detail, and you "
                         "make your decisions calmly. Organising and planning are your strengths, and when "
                         "a lucky opportunity comes along you are ready to take it and build something "
                         "lasting.");
    case 5:
        // Totals such as 5, 14 and 23 end here.
        return Texts::tr("Generally people with 5 are very multitalented, bold, and progressive. You are "
                         "drawn to research and philosophy and enjoy exploring new ideas from every angle. "
                         "You prefer to live by your own ways rather than by the rules of others, and "
                         "routine quickly bores you, so variety and change keep you alive. You communicate "
                         "easily and have a gift for motivating other people, who are inspired by your "
                         "enthusiasm. Your love of adventure leads you to travel, meet new people and try "
                         "new things. The risk on this path is a lack of direction: with so many interests, "
                         "you need to choose a goal and stick with it to make the most of your gifts.");
    case 6:
        // Totals such as 6, 15 and 24 end here.
        return Texts::tr("The Life Path 6 indicates that you have a strong sense of responsibility. You love "
                         "to contribute to your community, and people often come to you for advice because "
                         "you listen carefully and speak kindly. Be careful not to overload yourself with "
                         "the problems of others, for you find it hard to say no. Compassion and generosity "
                         "are at the heart of your nature. From an early age you have understood other "
                         "people and their needs. Your devotion to social service is admirable, but keep it "
                         "in balance so that it never harms your own family life and the people closest "
                         "to you.");
    case 7:
        // Totals such as 7, 16 and 25 end here.
        return Texts::tr("You tend to be calm and affectionate by nature. There is great depth to your "
                         "thinking, and your intelligence draws you towards scientific research and the "
                         "search for truth. You are also deeply spiritual and spend much time exploring "
                         "your inner self. Your accuracy in judging situations and people is remarkable, "
                         "and others value your quiet insight. Time alone helps you recharge and find "
                         "answers.");
    case 8:
        // Totals such as 8, 17 and 26 end here.
        return Texts::tr("You are very materialistic and are focused on learning the ways to fulfill these "
                         "needs. Power and success attract you, and you have the confidence and competitive "
                         "spirit to achieve them. You prefer practical affairs to idle dreams and know how "
                         "to turn ideas into results. Money, status and luxury matter to you, and you are "
                         "willing to work hard to earn them. Yet your true goal is a significant life, one "
                         "that leaves a mark, so use your strength wisely and share your success with "
                         "others.");
    case 9:
        // Totals such as 9, 18 and 27 end here.
        return Texts::tr("People with number 9 are generous, loving and have an inborn drive to serve the "
                         "humankind. You are reliable and honourable, and you feel a deep sensitivity "
                         "towards the whole world. Your energy and sense of responsibility carry you far. "
                         "You have a real aptitude as a philosopher, a writer or a leader. Remember not to "
                         "overwork yourself in the service of others; you help best when you also care for "
                         "yourself.");
    case 11:
        // Reached only by a total of exactly 11; a digit sum of 11 from a larger total, such as
        // 29, folds to 2 instead.
        return Texts::tr("This is a master number and is associated with spiritual awareness. You seek "
                         "knowledge and spirituality beyond the ordinary, and you carry yourself with "
                         "culture and good manners. You are an unusual person with much to offer the world. "
                         "Your vision reaches further than most, and with it comes a gift for leadership "
                         "that can inspire many people when you learn to trust it.");
    case 22:
        // Reached only by a total of exactly 22.
        return Texts::tr("The number 22 is the most powerful of all the Life Path numbers. It is also one of "
                         "the hardest to live up to, for it asks a great deal of those who carry it. You "
                         "have many talents and the ability to use them together. You are the master "
                         "builder, able to turn big dreams into solid reality. Fame and recognition can "
                         "come to you, but only through hard work and steady effort. When you apply "
                         "yourself with patience, you can achieve more in a short time than most people "
                         "manage in a whole lifetime.");
    default:
        // An empty text, not an error: resultPieces still appends its blank line, so the reading
        // gets an empty paragraph where this one would be.
        return {};
    }
}

// The number is appended after tr, so the space between label and number comes from the translated
// label, and QLocale() is the default locale at the time of the call.
QString headingLine(int number)
{
    // In the reader's digits, as the date beside it is written.
    return Texts::tr("Your Duda Zizi Zadura is: ") + QLocale().toString(number);
}

// Each of the first three pieces is a text followed by two newlines, and the fourth is the two
// newlines alone. For 7 the pieces are the heading ending in 7, the general paragraph, 7's
// paragraph, then the closing blank line.
std::array<QString, 4> resultPieces(int number)
{
    // Two newlines: one ends the paragraph's last line, the other leaves the blank line before the
    // next piece.
    const QString paragraphEnd = QStringLiteral("\n\n");
    return {headingLine(number) + paragraphEnd, generalParagraph() + paragraphEnd,
            numberParagraph(number) + paragraphEnd, paragraphEnd};
}

} // namespace LifePath
