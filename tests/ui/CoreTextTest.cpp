#include "CoreText.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <string>

// A field's text crosses to the core as UTF-8 and comes back unchanged, a lone surrogate as
// its own three-byte sequence. The expected bytes are written out by hand; where the text is
// proper Unicode, Qt's own UTF-8 codec must agree.
class CoreTextTest : public QObject {
    Q_OBJECT

private slots:
    void crossesBothWays_data() {
        QTest::addColumn<QString>("windowText");
        QTest::addColumn<QByteArray>("coreText");
        const auto units = [](std::u16string_view text) {
            return QStringView(text.data(), qsizetype(text.size())).toString();
        };
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("ASCII") << units(u"$17.50") << QByteArray("$17.50");
        QTest::newRow("two bytes") << units(u"\x00E9") << QByteArray("\xC3\xA9");
        QTest::newRow("three bytes") << units(u"1\x20AC") << QByteArray("1\xE2\x82\xAC");
        QTest::newRow("surrogate pair") << units(u"\xD83D\xDCB0") << QByteArray("\xF0\x9F\x92\xB0");
        QTest::newRow("last code point")
            << units(u"\xDBFF\xDFFF") << QByteArray("\xF4\x8F\xBF\xBF");
        QTest::newRow("lone high surrogate") << units(u"\xD800") << QByteArray("\xED\xA0\x80");
        QTest::newRow("lone low surrogate") << units(u"\xDFFF") << QByteArray("\xED\xBF\xBF");
        QTest::newRow("high surrogate last") << units(u"12\xD83D") << QByteArray("12\xED\xA0\xBD");
        QTest::newRow("high surrogate before a letter") << units(u"\xD83D"
                                                                 "A")
                                                        << QByteArray("\xED\xA0\xBD"
                                                                      "A");
        QTest::newRow("pair in the wrong order")
            << units(u"\xDCB0\xD83D") << QByteArray("\xED\xB2\xB0\xED\xA0\xBD");
        QTest::newRow("two high surrogates, then a low")
            << units(u"\xD83D\xD83D\xDCB0") << QByteArray("\xED\xA0\xBD\xF0\x9F\x92\xB0");
    }

    void crossesBothWays() {
        QFETCH(QString, windowText);
        QFETCH(QByteArray, coreText);
        const std::string core = ToCoreText(windowText);
        QCOMPARE(QByteArray::fromStdString(core), coreText);
        QCOMPARE(FromCoreText(core), windowText);
        if (windowText.isValidUtf16()) {
            QCOMPARE(coreText, windowText.toUtf8());
        }
    }

    // Bytes that are no UTF-8 (the core never makes them) each show as a replacement
    // character rather than vanish or swallow what follows.
    void showsBrokenBytesAsReplacements_data() {
        QTest::addColumn<QByteArray>("coreText");
        QTest::addColumn<QString>("windowText");
        const QString replacement(QChar::ReplacementCharacter);
        QTest::newRow("stray continuation") << QByteArray("\x80"
                                                          "5")
                                            << replacement + "5";
        QTest::newRow("cut short") << QByteArray("\xE2\x82") << replacement + replacement;
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << replacement + replacement;
        QTest::newRow("beyond Unicode")
            << QByteArray("\xF4\x90\x80\x80") << QString(4, QChar::ReplacementCharacter);
    }

    void showsBrokenBytesAsReplacements() {
        QFETCH(QByteArray, coreText);
        QFETCH(QString, windowText);
        QCOMPARE(FromCoreText(coreText.toStdString()), windowText);
    }
};

QTEST_APPLESS_MAIN(CoreTextTest)

#include "CoreTextTest.moc"
