/*
 * Builds one JSON object as text, field by field in the order added. Each Add appends a comma once
 * any field follows the opening brace, then the key and the value, both encoded by Qt's writer.
 * Only AddNumber skips encoding for its value.
 */
#include "cli/JsonLine.h"

#include <QJsonDocument>

namespace tallix::cli {

namespace {

// Qt writes whole documents only: encode [value] and take the brackets off.
std::string Encoded(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Compact output of [12] is "[12]", so dropping the first and last byte leaves "12".
    return array.mid(1, array.size() - 2).toStdString();
}

}  // namespace

JsonLine& JsonLine::Add(const char* key, const QJsonValue& value) {
    // text_ starts as "{", so a size above 1 means a field is already written and needs a
    // separator.
    if (text_.size() > 1) {
        text_ += ',';
    }
    text_ += Encoded(QString::fromUtf8(key)) + ':' + Encoded(value);
    return *this;
}

JsonLine& JsonLine::AddNumber(const char* key, const std::string& digits) {
    if (text_.size() > 1) {
        text_ += ',';
    }
    // The digits are appended as they are, so the caller must pass valid JSON number text.
    text_ += Encoded(QString::fromUtf8(key)) + ':' + digits;
    return *this;
}

JsonLine& JsonLine::Add(const char* key, const JsonLine& object) {
    if (text_.size() > 1) {
        text_ += ',';
    }
    // text() supplies the nested object's closing brace.
    text_ += Encoded(QString::fromUtf8(key)) + ':' + object.text();
    return *this;
}

std::string Fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals).toStdString();
}

QJsonValue Utf8Value(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace tallix::cli
