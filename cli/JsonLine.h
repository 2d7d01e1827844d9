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
    // A nested object, its fields in their order too.
    JsonLine& Add(const char* key, const JsonLine& object);
    // The object, without a line end.
    std::string text() const { return text_ + "}"; }

  private:
    std::string text_ = "{";
};

// A JSON string for bytes that should be UTF-8; invalid sequences become U+FFFD.
QJsonValue Utf8Value(const std::string& bytes);

}  // namespace tallix::cli
