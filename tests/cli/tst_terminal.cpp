// SPDX-License-Identifier: MIT
// What the command line makes of texts before they reach a terminal, and of origin remotes.
#include "cli/githubremote.h"
#include "cli/terminal.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TerminalTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void escapesControlsAndMeasuresColumns()
    {
        QCOMPARE(Terminal::escaped(u"Příliš 👩‍💻 a\\b"_s),
                 u"Příliš 👩‍💻 a\\b"_s);
        QCOMPARE(Terminal::escaped(u"t\x1b]0;x\x07\n\r\t\0\x7f\u009b\u202e\u2028"_s),
                 u"t\\x1b]0;x\\x07\\n\\r\\t\\x00\\x7f\\x9b\\u202e\\u2028"_s);
        const QList<std::pair<QString, int>> widths{{u"Příliš"_s, 6},
                                                    {u"e\u0301"_s, 1},
                                                    {u"日本"_s, 4},
                                                    {u"📦 🇨🇿 👩‍💻"_s, 8},
                                                    {u"⚠"_s, 1}};
        for (const auto &[text, columns] : widths)
            QCOMPARE(Terminal::width(text), columns);
    }

    void gitHubWebAddressFromTheOriginRemote()
    {
        const QString site = u"https://github.com/acme/site"_s;
        for (const QString &remote :
             {u"git@github.com:acme/site.git"_s, u"https://github.com/acme/site/"_s,
              u"http://GitHub.com/acme/site.git\n"_s, u"https://user:secret@github.com/acme/site"_s,
              u"ssh://git@github.com:22/acme/site.git"_s})
            QCOMPARE(GitHubRemote::webAddress(remote), site);
        QCOMPARE(GitHubRemote::webAddress(u"https://github.com/acme/acme.github.io.git"_s),
                 u"https://github.com/acme/acme.github.io"_s);
        for (const QString &other :
             {u"git@gitlab.com:acme/site.git"_s, u"https://github.com.evil.example/acme/site"_s,
              u"https://github.com/acme"_s, u"https://github.com/acme/site/tree/main"_s,
              u"https://github.com/acme/../site"_s, u"git@github.com:acme/si te"_s,
              u"/srv/git/site.git"_s, u"file:///github.com/acme/site"_s})
            QCOMPARE(GitHubRemote::webAddress(other), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TerminalTest)
#include "tst_terminal.moc"
