// The one document. It holds no puzzle data (the puzzle lives in PuzzleState) and never reports
// a change; it only gives the caption its title.
#pragma once

#include <QObject>
#include <QString>

#include "ui/CommandTarget.h"

namespace tallix {

class CTallixDoc : public QObject, public CommandTarget {
    Q_OBJECT
  public:
    CTallixDoc() = default;

    // Starts the document anew: the title becomes the document name. Always succeeds.
    bool OnNewDocument();
    // The document now stands for the file at path: the title becomes the file's name.
    void SetPathName(const QString& path);

    const QString& GetTitle() const { return title_; }
    const QString& GetPathName() const { return pathName_; }

    // The document takes no commands.
    bool OnCommand(int) override { return false; }

  signals:
    void titleChanged();

  private:
    QString title_;
    QString pathName_;
};

}  // namespace tallix
