// The game's own English texts in the player's language, for the texts built without Qt.
#pragma once

#include <string_view>

#include <QString>

// The text as the loaded translation gives it in this context. A text that ends in a number
// ("score = 12", "I/O error 5") is looked up by its words alone and keeps its number. Without a
// translation the text comes back exactly as it is.
QString playerText(const char* context, std::string_view english);
