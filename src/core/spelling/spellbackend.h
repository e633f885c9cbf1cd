#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class BasicDictionary;

// One spell-checking back end. The library identifier is stored in projects as the prefix of
// dictionary names and shown in the dictionary menu, so it never changes once chosen.
class SpellBackend
{
public:
    virtual ~SpellBackend() = default;

    virtual QString libraryId() const = 0;
    virtual QString requirement() const { return {}; } // e.g. a minimum version, shown after the id
    virtual QString url() const = 0;
    virtual bool isInstalled() const = 0;
    virtual QString defaultDictionary() const = 0;
    virtual QStringList dictionaries() const = 0;
    // The dictionary object for the back end's own dictionary name; null when it cannot be made.
    virtual std::shared_ptr<BasicDictionary> createDictionary(const QString &name) = 0;
};
