/*
 * Builds a sentence's text by first turning each argument into text, then translating the template
 * and filling in the placeholders.
 */
#include "Sentence.h"

std::string Sentence::Text() const
{
    return Text([](const std::string& text) { return text; });
}

std::string Sentence::Text(const std::function<std::string(const std::string&)>& translate) const
{
    std::vector<std::string> args;
    args.reserve(colArgs.size());
    for (const Sentence& arg : colArgs)
        args.push_back(arg.Text(translate));
    // The template is translated before FillIn, so a placeholder that the translation moves still
    // gets its argument.
    return FillIn(translate(strTemplate), args);
}

std::string FillIn(const std::string& strTemplate, const std::vector<std::string>& colArgs)
{
    std::string text;
    for (size_t i = 0; i < strTemplate.size(); ++i) {
        const char next = i + 1 < strTemplate.size() ? strTemplate[i + 1] : '\0';
        const size_t index = size_t(next - '1');
        // A placeholder without an argument, such as %3 with two arguments, stays as written;
        // "%12" gives argument 1 followed by "2".
        if (strTemplate[i] == '%' && next >= '1' && next <= '9' && index < colArgs.size()) {
            text += colArgs[index];
            ++i;
        } else {
            text += strTemplate[i];
        }
    }
    return text;
}
