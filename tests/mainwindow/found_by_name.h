#pragma once
// A widget or command of a window as a user finds it: by its object name, the one
// child of that name.
#include <QList>
#include <QObject>
#include <gtest/gtest.h>

template <class T>
T* foundByName(const QObject& parent, const char* name)
{
    const QList<T*> found = parent.findChildren<T*>(QString::fromLatin1(name));
    EXPECT_EQ(found.size(), 1) << name;
    return found.isEmpty() ? nullptr : found.front();
}
