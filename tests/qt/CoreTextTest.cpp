#include "CoreText.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <string>

// The Qt windows hand their texts to the core's conversion (tests/text/Utf8Test.cpp holds its
// table) unit for unit: a leading U+FEFF is a character of the field, not a byte order mark,
// and a lone surrogate stays. Where the text is proper Unicode, Qt's own UTF-8 codec agrees.
class CoreTextTest : public QObject {
    Q_OBJECT

private slots:
    void crossesUnitForUnit_data() {
        QTest::addColumn<QString>("windowText");
        QTest::addColumn<QByteArray>("coreText");
        const auto units = [](std::u16string_view text) {
            return QStringView(text.data(), qsizetype(text.size())).toString();
        };
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("leading U+FEFF") << units(u"\xFEFF"
                                                 "12")
                                        << QByteArray("\xEF\xBB\xBF"
                                                      "12");
        QTest::newRow("surrogate pair")
            << units(u"1\xD83D\xDCB0") << QByteArray("1\xF0\x9F\x92\xB0");
        QTest::newRow("lone surrogates")
            << units(u"\xDCB0\xD83D") << QByteArray("\xED\xB2\xB0\xED\xA0\xBD");
    }

    void crossesUnitForUnit() {
        QFETCH(QString, windowText);
        QFETCH(QByteArray, coreText);
        const std::string core = ToCoreText(windowText);
        QCOMPARE(QByteArray::fromStdString(core), coreText);
        QCOMPARE(FromCoreText(core), windowText);
        if (windowText.isValidUtf16()) {
            QCOMPARE(coreText, windowText.toUtf8());
        }
    }
};

QTEST_APPLESS_MAIN(CoreTextTest)

#include "CoreTextTest.moc"
