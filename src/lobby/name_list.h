#pragma once
// A list of player names as its file holds them (one a line, in file order, blank lines
// and repeats included) with the set of its names beside it, so that testing a name
// costs the same however long the file is.
#include <QSet>
#include <QStringList>
#include <initializer_list>

class NameList {
public:
    // How names compare: the friends exactly, the gagged players whatever their case.
    explicit NameList(Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) : sensitivity_(sensitivity) {}
    NameList& operator=(const QStringList& lines);
    NameList& operator=(std::initializer_list<QString> lines) { return *this = QStringList(lines); }

    const QStringList& lines() const { return lines_; }
    operator const QStringList&() const { return lines_; }
    bool isEmpty() const { return lines_.isEmpty(); }
    // The different names it holds; a blank line names nobody.
    qsizetype nameCount() const;
    bool contains(const QString& name) const { return names_.contains(key(name)); }

    void append(const QString& line);
    void append(const QStringList& lines);
    void removeAll(const QString& name);
    void clear();

    bool operator==(const QStringList& lines) const { return lines_ == lines; }

private:
    QString key(const QString& name) const;

    Qt::CaseSensitivity sensitivity_;
    QStringList lines_;
    QSet<QString> names_;
};
