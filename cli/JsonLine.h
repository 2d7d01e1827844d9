// One JSON object on one line, with its fields in the order they were added. QJsonObject would
// sort the keys, and the solve command's lines keep a fixed, documented order; the values are
// still encoded by Qt's JSON writer.
#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <string>

namespace tallix::cli {

class JsonLine {
  public:
    JsonLine& Add(const char* key, const QJsonValue& value);
    // A number written as given (e.g. "12.0" or a 64-bit integer, which a double would round).
    JsonLine& AddNumber(const char* key, const std::string& digits);
    // A nested object, its fields in their order too.
    JsonLine& Add(const char* key, const JsonLine& object);
    // The object, without a line end.
    std::string text() const { return text_ + "}"; }

  private:
    std::string text_ = "{";
};

// A number with a fixed count of decimals, for AddNumber.
std::string Fixed(double value, int decimals);

// A JSON string for bytes that should be UTF-8; invalid sequences become U+FFFD.
QJsonValue Utf8Value(const std::string& bytes);

}  // namespace tallix::cli
