/*
 * Replaces the desktop and the message boxes so that tests need no sound, no browser and no one to
 * answer a box. Both note what the game asks of them in public lists, and public members decide
 * what it gets back.
 */
#pragma once

#include "platform/desktop.h"
#include "ui/message_boxes.h"

#include <QDir>
#include <QResource>
#include <QTemporaryDir>

#include <functional>

namespace test {

// A desktop in a temporary folder, which notes what it is asked to play and to open.
class FakeDesktop final : public platform::Desktop {
public:
    FakeDesktop() { QDir(home.path()).mkdir("Pictures"); }

    // The wave comes without a name, so it is found by comparing its bytes with each sound
    // resource. What follows the first hyphen of the file name is noted; a wave that matches none
    // adds nothing.
    void playSound(const QByteArray& wave) override
    {
        for (const QFileInfo& sound : QDir(":/sounds").entryInfoList()) {
            if (QResource(sound.filePath()).uncompressedData() == wave)
                played += sound.baseName().section('-', 1);
        }
    }

    void openAddress(const QUrl& address) override { opened += address.toString(); }
    bool isNetworkAlive() const override { return online; }
    bool hasFont(const QString& /*family*/) const override { return fontInstalled; }
    QString settingsFile() const override { return home.filePath("Tarvolin5.txt"); }
    QString picturesFolder(const QString& /*userName*/) const override { return home.filePath("Pictures"); }

    QTemporaryDir home;
    bool online = true;
    bool fontInstalled = true;
    QStringList played;
    QStringList opened;
};

class ScriptedMessageBoxes final : public ui::MessageBoxes {
public:
    bool show(const ui::Message& message, QWidget* /*owner*/) override
    {
        shown += message.text;
        // Runs before the answer is returned, as if the box were still open. The check matters
        // because calling an empty std::function throws.
        if (meanwhile)
            meanwhile();
        // Only a question can get a yes; other boxes return false even while sayYes is set.
        return sayYes && message.icon == ui::Icon::question;
    }

    QStringList shown;
    bool sayYes = true;
    std::function<void()> meanwhile; // what happens while a box is open
};

} // namespace test
