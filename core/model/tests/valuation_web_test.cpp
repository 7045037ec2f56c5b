// Pricing passes against the stand-in price-list service on 127.0.0.1: the form that is posted, one
// request at a time, answers of abandoned passes, time-outs, certificates and the page parser.

#include "core/model/projects/valuation.h"
#include "system/networkmanager.h"
#include "system/serviceaddress.h"
#include "testsupport/httpstandin.h"
#include "testsupport/testenv.h"

#include "valuationtestsupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

using valuationtest::part;
using valuationtest::TestValuation;
using zoktest::HttpStandIn;
using zoktest::waitUntil;

namespace {

/// The value of a form field in a raw multipart request; null when the field is missing.
QString formValue(const QByteArray& request, const QString& name)
{
    const QByteArray marker = "name=\"" + name.toUtf8() + "\"";
    const int at = request.indexOf(marker);
    if (at < 0)
        return QString();
    const int start = request.indexOf("\r\n\r\n", at) + 4;
    const int end = request.indexOf("\r\n--", start);
    return QString::fromUtf8(request.mid(start, end - start));
}

/// One offer row of the page: cells marked for the row, columns 0 to 5.
QByteArray offerRow(int row, const QStringList& cells)
{
    QByteArray html = "<tr>";
    for (int c = 0; c < cells.size(); ++c)
        html +=
            QStringLiteral("<td class=\"wiersz_%1_%2\"><span>%3</span></td>").arg(row).arg(c).arg(cells[c]).toUtf8();
    return html + "</tr>\n";
}

QByteArray offersPage(const QList<QStringList>& rows)
{
    QByteArray body = "<html><body><table><tr><td>Symbol</td><td>Nazwa</td></tr>\n";
    for (int i = 0; i < rows.size(); ++i)
        body += offerRow(i + 1, rows[i]);
    return HttpStandIn::page(body + "</table></body></html>");
}

class ValuationWebTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, server.address(QString()).toUtf8());
    }
    void TearDown() override
    {
        NetworkManager::setDefaultTransferTimeout(NetworkManager::DEFAULT_TRANSFER_TIMEOUT_MS);
        qunsetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
    }

    HttpStandIn server;
};

} // namespace

TEST_F(ValuationWebTest, searchTermsOfTheForm)
{
    struct Case
    {
        const char* name;
        QList<QPair<QString, QString>> parameters;
        const char* symbol;
        const char* ean;
        QStringList words;
    };
    const Case cases[] = {
        {"Wyłącznik B16", {{"serialNumber", "S301-B16"}}, "S301-B16", "", {"", "", ""}},
        {"Wyłącznik B16", {{"serialNumber", "S301-B16"}, {"ean", "5901234"}}, "", "5901234", {"", "", ""}},
        {"A  B", {}, "", "", {"A", "", "B"}},
        {"Szyna", {}, "", "", {"Szyna", "", ""}},
        {"a b c d", {}, "", "", {"a", "b", "c"}},
    };
    server.setResponse(offersPage({}));
    int expected = 0;
    for (const Case& c : cases) {
        TestValuation valuation;
        QSignalSpy finished(&valuation, &Valuation::downloadingFinished);
        valuation.updateItems({part(CUID(), QString::fromUtf8(c.name), c.parameters)});
        ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; })) << c.name;
        ASSERT_EQ(server.requests.size(), ++expected);
        const QByteArray& request = server.requests.last();
        EXPECT_TRUE(request.startsWith("POST /lista_towarow.html HTTP/1.1\r\n")) << c.name;
        EXPECT_EQ(formValue(request, "ListaTowarow_Symbol"), QString::fromUtf8(c.symbol)) << c.name;
        EXPECT_EQ(formValue(request, "ListaTowarow_EAN"), QString::fromUtf8(c.ean)) << c.name;
        EXPECT_EQ(formValue(request, "ListaTowarow_Nazwa1"), c.words[0]) << c.name;
        EXPECT_EQ(formValue(request, "ListaTowarow_Nazwa2"), c.words[1]) << c.name;
        EXPECT_EQ(formValue(request, "ListaTowarow_Nazwa3"), c.words[2]) << c.name;
        EXPECT_EQ(formValue(request, "ListaTowarow_IloscWynikow"), "75");
        EXPECT_EQ(formValue(request, "ListaTowarow_Szukaj.x"), "47");
        EXPECT_EQ(formValue(request, "ListaTowarow_ProducentNazwa"), "");
        EXPECT_EQ(request.count("Content-Disposition: form-data"), 16);
        EXPECT_TRUE(valuation.getFailedGroups().isEmpty());
    }
}

TEST_F(ValuationWebTest, groupsAreAskedOneAtATime)
{
    constexpr int GROUPS = 4;
    server.responder = [](int) { return QByteArray(); }; // every request waits for the test
    QList<std::shared_ptr<Composition>> compositions;
    for (int i = 0; i < GROUPS; ++i)
        compositions.append(
            part(CUID(), QStringLiteral("Part%1").arg(i), {{"serialNumber", QStringLiteral("N%1").arg(i)}}));

    TestValuation valuation;
    QSignalSpy finished(&valuation, &Valuation::downloadingFinished);
    valuation.updateItems(compositions);
    QStringList asked;
    for (int i = 0; i < GROUPS; ++i) {
        ASSERT_TRUE(server.waitForRequests(i + 1)) << i;
        // The next group is asked for only after this answer arrived.
        EXPECT_EQ(server.requests.size(), i + 1);
        asked.append(formValue(server.requests[i], "ListaTowarow_Symbol"));
        ASSERT_TRUE(server.answerRequest(i, offersPage({{asked.last(), "Nazwa", "Hurt", "1", "10,00 zł", "23%"}})));
    }
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_EQ(server.requests.size(), GROUPS);
    asked.sort();
    EXPECT_EQ(asked, QStringList({"N0", "N1", "N2", "N3"}));

    const QList<ValuationItem> items = valuation.getItems();
    ASSERT_EQ(items.size(), GROUPS);
    for (int i = 0; i < GROUPS; ++i) {
        EXPECT_EQ(items[i].number, i);
        ASSERT_EQ(items[i].variants.size(), 1);
        // Each group got the answer to its own request.
        EXPECT_EQ(items[i].variants[0].symbol, formValue(server.requests[i], "ListaTowarow_Symbol"));
        EXPECT_FLOAT_EQ(items[i].variants[0].netPrice, 10.0f);
        EXPECT_EQ(items[i].variants[0].grossPriceText, QStringLiteral("12.30zł"));
    }
}

TEST_F(ValuationWebTest, lateAnswerOfARestartedPassAddsNothing)
{
    server.responder = [](int) { return QByteArray(); };
    TestValuation valuation;
    QSignalSpy finished(&valuation, &Valuation::downloadingFinished);
    valuation.updateItems({part(CUID(), "Old1", {}), part(CUID(), "Old2", {})});
    ASSERT_TRUE(server.waitForRequests(1));

    valuation.updateItems({part(CUID(), "New", {{"serialNumber", "NEW-1"}})});
    ASSERT_TRUE(server.waitForRequests(2));
    // The abandoned request is answered after the new one started; if the client still listens, its
    // offers must not land in the new pass.
    server.answerRequest(0, offersPage({{"OLD", "Stara", "", "", "1.00", "23%"}}));
    ASSERT_TRUE(server.answerRequest(1, offersPage({{"NEW-1", "Nowa", "", "", "2.00", "23%"}})));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return server.connections.size() >= 2; }));
    QCoreApplication::processEvents();

    const QList<ValuationItem> items = valuation.getItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].number, 0);
    ASSERT_EQ(items[0].variants.size(), 1);
    EXPECT_EQ(items[0].variants[0].symbol, "NEW-1");
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(server.requests.size(), 2);
}

TEST_F(ValuationWebTest, heldRequestFailsAtTheTimeOutAndItsGroupIsListed)
{
    // The first group's request is never answered; the second is, well within the time-out even on a
    // loaded machine (at 300 ms the answered one could fail too).
    NetworkManager::setDefaultTransferTimeout(5000);
    server.responder = [](int index) { return index == 0 ? QByteArray() : offersPage({{"B", "", "", "", "5", "8%"}}); };
    TestValuation valuation;
    QSignalSpy finished(&valuation, &Valuation::downloadingFinished);
    valuation.updateItems({part(CUID(), "A", {}), part(CUID(), "B", {})});
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, 60000));

    const QList<ValuationItem> items = valuation.getItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(valuation.getFailedGroups(), QList<int>({0}));
    EXPECT_EQ(items[0].variants.at(0).name, "None");
    EXPECT_FALSE(items[0].variants.at(0).priceValid);
    EXPECT_EQ(items[1].variants.at(0).symbol, "B");

    // A new pass starts with no failed groups.
    server.responder = nullptr;
    server.setResponse(offersPage({}));
    valuation.updateItems({part(CUID(), "C", {})});
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 2; }));
    EXPECT_TRUE(valuation.getFailedGroups().isEmpty());
}

/// A price-list site that answers every request with a page of the given size, sent in pieces as the
/// client takes them; it records how much went out before the client closed the connection.
class EndlessPageServer : public QTcpServer
{
public:
    explicit EndlessPageServer(qint64 size) : bodyBytes(size)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { feed(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    closedByClient = sent < bodyBytes;
                    socket->deleteLater();
                });
            }
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

    const qint64 bodyBytes;
    qint64 sent = 0;
    bool answering = false;
    bool closedByClient = false;

private:
    void answer(QTcpSocket* socket)
    {
        request += socket->readAll();
        if (answering || !request.contains("\r\n\r\n"))
            return;
        answering = true;
        // No length in the head: the client learns the size only while the body comes.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n\r\n");
        feed(socket);
    }
    void feed(QTcpSocket* socket)
    {
        static const QByteArray piece(256 * 1024, 'x');
        while (answering && sent < bodyBytes && socket->bytesToWrite() < 2 * piece.size()) {
            const qint64 n = std::min<qint64>(piece.size(), bodyBytes - sent);
            socket->write(piece.constData(), n);
            sent += n;
        }
        if (sent >= bodyBytes && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    }
    QByteArray request;
};

/// The most a TCP socket's kernel buffer may grow to on this machine (the last of the three numbers of
/// the given setting), or the fallback where the setting cannot be read.
static qint64 kernelSocketBufferMax(const char* setting, qint64 fallback)
{
    QFile file(QString::fromLatin1(setting));
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    bool ok = false;
    const qint64 value = fields.last().toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

TEST_F(ValuationWebTest, anOversizedAnswerIsAbortedWhileItArrives)
{
    // The limit holds while the page comes in, not once the whole of it has been buffered. Besides what
    // the client holds, the page may stand in the two sockets' kernel buffers, which loopback lets grow
    // up to the machine's maximum (32 MB for receiving on some kernels), and in what the toolkit's network
    // thread reads while the abort waits for its turn on a busy user-interface thread (6 MB more than the
    // rest was seen under load): the allowance counts them with room to spare, and the page is made twice
    // as large, so that a client that buffers the whole page still fails.
    const qint64 kernelBuffers = kernelSocketBufferMax("/proc/sys/net/ipv4/tcp_rmem", 6 * 1024 * 1024) +
                                 kernelSocketBufferMax("/proc/sys/net/ipv4/tcp_wmem", 4 * 1024 * 1024);
    const qint64 allowance = Valuation::MAX_REPLY_BYTES + kernelBuffers + 64 * 1024 * 1024;
    EndlessPageServer site(std::max<qint64>(96 * 1024 * 1024, 2 * allowance));
    ASSERT_TRUE(site.listen(QHostAddress::LocalHost));
    qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, site.address().toUtf8());
    TestValuation valuation;
    QSignalSpy finished(&valuation, &Valuation::downloadingFinished);
    valuation.updateItems({part(CUID(), "A", {{"serialNumber", "BIG-1"}})});
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, 60000));
    EXPECT_EQ(valuation.getFailedGroups(), QList<int>({0}));
    ASSERT_TRUE(waitUntil([&] { return site.closedByClient; }, 60000))
        << "the client took " << site.sent << " bytes of " << site.bodyBytes;
    EXPECT_LT(site.sent, allowance);
    EXPECT_EQ(valuation.getItems().size(), 1);
}

TEST_F(ValuationWebTest, certificateIsChecked)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "the toolkit has no TLS backend here";
    QFile certificateFile(QStringLiteral(ZOK_TEST_DATA_DIR "/pricelist_standin.crt"));
    QFile keyFile(QStringLiteral(ZOK_TEST_DATA_DIR "/pricelist_standin.key"));
    ASSERT_TRUE(certificateFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const QSslCertificate certificate(certificateFile.readAll(), QSsl::Pem);
    const QSslKey key(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
    server.setTls(certificate, key);
    server.setResponse(offersPage({{"T-1", "Tls", "", "", "3.00", "23%"}}));
    qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, server.address(QString(), QStringLiteral("https")).toUtf8());

    // Untrusted: the request fails and nothing of the form reaches the server.
    TestValuation refused;
    QSignalSpy refusedDone(&refused, &Valuation::downloadingFinished);
    refused.updateItems({part(CUID(), "A", {{"serialNumber", "T-1"}})});
    ASSERT_TRUE(waitUntil([&] { return refusedDone.count() == 1; }));
    EXPECT_EQ(refused.getFailedGroups(), QList<int>({0}));
    EXPECT_TRUE(server.requests.isEmpty());

    // Trusted: the same pass reads the offer over TLS.
    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = original;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    TestValuation trusted;
    QSignalSpy trustedDone(&trusted, &Valuation::downloadingFinished);
    trusted.updateItems({part(CUID(), "A", {{"serialNumber", "T-1"}})});
    const bool done = waitUntil([&] { return trustedDone.count() == 1; });
    QSslConfiguration::setDefaultConfiguration(original);
    ASSERT_TRUE(done);
    EXPECT_TRUE(trusted.getFailedGroups().isEmpty());
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(trusted.getItems().at(0).variants.at(0).symbol, "T-1");
}

TEST(ValuationPage, offersCutOutOfThePage)
{
    struct Case
    {
        const char* name;
        QString page;
        QList<Valuation::PriceRow> rows;
    };
    const Case cases[] = {
        {"rows 1 and 3: the gap ends the list",
         QStringLiteral("<td class=wiersz_1_0>A</td><td class=wiersz_3_0>C</td>"),
         {{{"symbol", "A"}}}},
        {"rows 1, 2 and 4",
         QStringLiteral("<td id=wiersz_1_4>1</td><td id=wiersz_2_4>2</td><td id=wiersz_4_4>4</td>"),
         {{{"cena", "1"}}, {{"cena", "2"}}}},
        {"no row 1", QStringLiteral("<td class=wiersz_2_0>B</td>"), {}},
        {"unmarked cells", QStringLiteral("<td>A</td><td>B</td>"), {}},
        {"tags and no-break spaces go, nothing is trimmed",
         QStringLiteral("<td class=\"wiersz_1_4\"><b>12.00</b>&nbsp;zł </td>\n<td class=\"wiersz_1_5\">\n23%</td>"),
         {{{"cena", "12.00zł "}, {"vat", "\n23%"}}}},
        {"a later cell with the same marker wins",
         QStringLiteral("<td class=wiersz_1_1>first</td><td class=wiersz_1_1>second</td>"),
         {{{"nazwa", "second"}}}},
        {"the first column whose marker occurs",
         QStringLiteral("<td class=\"wiersz_1_3 wiersz_1_2\">x</td>"),
         {{{"dostawca", "x"}}}},
        {"row 10 is not row 1", QStringLiteral("<td class=wiersz_10_0>X</td>"), {}},
        {"a cell runs to the nearest end tag",
         QStringLiteral("<td class=wiersz_1_0>A<td>B</td></td>"),
         {{{"symbol", "AB"}}}},
        {"cells span lines", QStringLiteral("<td\nclass=wiersz_1_1>multi\nline</td>"), {{{"nazwa", "multi\nline"}}}},
        {"unclosed cell", QStringLiteral("<td class=wiersz_1_0>A</td><td class=wiersz_2_0>B"), {{{"symbol", "A"}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Valuation::parseOffers(c.page), c.rows) << c.name;
}

TEST(ValuationPage, largePageOfUnclosedCellsParsesInLinearTime)
{
    // 10 MB of cells that never close: a search that starts again at every "<td" would take hours.
    const QString unit = QStringLiteral("<td class=wiersz_1_0>x");
    QString page;
    page.reserve(5 * 1024 * 1024 + unit.size());
    while (page.size() < 5 * 1024 * 1024)
        page += unit;
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(Valuation::parseOffers(page).isEmpty());
    // A single pass takes well under a second; the bound only names the fault if it comes back.
    EXPECT_LT(timer.elapsed(), 60000);
}
