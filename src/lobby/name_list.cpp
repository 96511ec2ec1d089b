#include "lobby/name_list.h"

NameList& NameList::operator=(const QStringList& lines)
{
    clear();
    append(lines);
    return *this;
}

qsizetype NameList::nameCount() const
{
    return names_.size() - (names_.contains(QString()) ? 1 : 0);
}

void NameList::append(const QString& line)
{
    lines_.append(line);
    names_.insert(key(line));
}

void NameList::append(const QStringList& lines)
{
    lines_.reserve(lines_.size() + lines.size());
    for (const QString& line : lines)
        append(line);
}

void NameList::removeAll(const QString& name)
{
    // Every line that names him, and only those: the others keep their case.
    const QString gone = key(name);
    lines_.removeIf([&](const QString& line) { return key(line) == gone; });
    names_.remove(gone);
}

void NameList::clear()
{
    lines_.clear();
    names_.clear();
}

QString NameList::key(const QString& name) const
{
    return sensitivity_ == Qt::CaseSensitive ? name : name.toCaseFolded();
}
