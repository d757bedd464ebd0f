#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane::demo {

// A small streaming JSON writer with fixed number formats, so that the same
// data always gives the same bytes. Reals are written rounded to a number of
// decimals, trailing zeros dropped but one decimal kept ("0.0", "12.5"), so
// that a real never reads back as a JSON integer.
class JsonWriter
{
public:
    JsonWriter();

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    JsonWriter &key(std::string_view name);

    void value(const QString &text);
    void value(std::string_view text);
    void value(const char *text) { value(std::string_view(text)); }
    void value(int number);
    void value(long long number);
    void real(double number, int decimals);
    void boolean(bool flag);
    void null();

    // Optional members: nothing is written when the value is absent.
    void field(std::string_view name, const std::optional<QString> &text);
    void field(std::string_view name, const std::optional<int> &number);
    void realField(std::string_view name, const std::optional<double> &number, int decimals);

    // A line break before the next element, to keep long files readable in a diff.
    void breakLine();

    std::string take();

private:
    void separate();
    void writeString(std::string_view text);

    std::string m_out;
    std::vector<bool> m_first; // per open container: no element written yet
    bool m_afterKey = false;
    bool m_breakNext = false;
};

// The real as JsonWriter writes it.
std::string formatReal(double number, int decimals);

} // namespace sorvane::demo
