// Helpers for the exchange format tests: the shared corpus of published puzzles (read where it
// lies beside the project, never copied in) and a compact way to state a puzzle.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <string>
#include <vector>

#include "model/ExchangePuzzle.h"
#include "model/GridText.h"

namespace tallix::test {

// The corpus folder: beside the project (../shared) or beside a worktree folder (../../shared).
inline std::string ExternalCorpus() {
    const std::string root = std::string(TALLIX_TEST_DATA) + "/../..";
    for (const char* up : {"/../shared/corpus/external", "/../../shared/corpus/external"}) {
        const std::string path = root + up;
        if (QFile::exists(QString::fromStdString(path + "/README.md"))) {
            return path;
        }
    }
    return "";
}

// The records of a corpus JSON file: its "data" or "items" member, each with key and fields.
struct CorpusRecord {
    std::string key;
    QJsonObject fields;
};

inline std::vector<CorpusRecord> ReadCorpusFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    std::vector<CorpusRecord> records;
    if (!file.open(QIODevice::ReadOnly)) {
        return records;
    }
    const QJsonObject top = QJsonDocument::fromJson(file.readAll()).object();
    if (top.contains("items")) {
        for (const auto& item : top.value("items").toArray()) {
            const QJsonObject object = item.toObject();
            records.push_back({object.value("id").toString().toStdString(), object});
        }
    } else {
        const QJsonObject data = top.value("data").toObject();
        for (auto it = data.begin(); it != data.end(); ++it) {
            records.push_back({it.key().toStdString(), it.value().toObject()});
        }
    }
    return records;
}

inline std::string Field(const CorpusRecord& record, const char* name) {
    return record.fields.value(QString::fromUtf8(name)).toString().toStdString();
}

// A puzzle from grid text that must be readable.
inline ExchangePuzzle Grid(const std::string& text) {
    const ExchangeRead read = ReadGridText(text);
    EXPECT_TRUE(read.ok) << ExchangeProblemText(read.problem) << "\n" << text;
    return read.puzzle;
}

}  // namespace tallix::test
