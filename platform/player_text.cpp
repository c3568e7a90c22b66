// Looking up the game's English texts, words and number apart.
#include "platform/player_text.h"

#include <string>

#include <QCoreApplication>

QString playerText(const char* context, std::string_view english) {
    std::size_t wordsEnd = english.size();
    while (wordsEnd > 0 && english[wordsEnd - 1] >= '0' && english[wordsEnd - 1] <= '9') {
        --wordsEnd;
    }
    if (wordsEnd < english.size() && wordsEnd > 0 && english[wordsEnd - 1] == '-') {
        --wordsEnd;  // a negative number keeps its sign
    }
    const std::string words(english.substr(0, wordsEnd));
    const std::string_view number = english.substr(wordsEnd);
    return QCoreApplication::translate(context, words.c_str()) +
           QString::fromLatin1(number.data(), static_cast<qsizetype>(number.size()));
}
