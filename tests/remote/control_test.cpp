#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QWebSocket>
#include <algorithm>

#include "console/gallery.h"
#include "remote/api_routes.h"
#include "support/heard.h"

using namespace Qt::StringLiterals;

namespace zelvor::test {
namespace {

// The whole console with a way in on a port of its own, and a client of it.
class ControlTest : public testing::Test {
 protected:
    void start(const QByteArray& token = {}) {
        gallery.writePack({"Strap,strap.csp", "Asks,asks.csp", "Waits,waits.csp", "Gone,gone.csp"});
        QFile::remove(gallery.folder.filePath(u"MODULES/QRD_EN/gone.csp"_s));
        gallery.writeCard("asks", "BREAK~Sure?\r\nCSPSEND~SURE");
        gallery.writeCard("waits", "DELAY~20000\r\nCSPSEND~NEVER");
        gallery.adjust = [&](CardsApp::Options& options) {
            options.remoteControl.control = {{u"127.0.0.1"_s, 0}, QHostAddress::LocalHost, token, certificate, key};
        };
        gallery.start();
        gallery.connectMain(server);
        const ControlServer* control = gallery.app->remote().control();
        port = control == nullptr ? 0 : control->port();
    }
    [[nodiscard]] QUrl url(const QString& path, const QString& scheme = u"http"_s) const {
        return QUrl(scheme + u"://127.0.0.1:"_s + QString::number(port) + path);
    }
    QNetworkReply* send(const QByteArray& method, const QString& path, const QByteArray& body = {}) {
        QNetworkRequest request(url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
        if (!bearer.isEmpty()) request.setRawHeader("Authorization", "Bearer " + bearer);
        return client.sendCustomRequest(request, method, body);
    }
    // "200 {...}"
    QString answerOf(QNetworkReply* reply) {
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return QString::number(status) + u' ' + QString::fromUtf8(reply->readAll()).trimmed();
    }
    QString post(const QString& path, const QByteArray& body = {}) { return answerOf(send("POST", path, body)); }
    QJsonObject state() {
        return QJsonDocument::fromJson(answerOf(send("GET", u"/api/state"_s)).mid(4).toUtf8()).object();
    }
    // What a raw request is answered with, until the other side closes.
    QByteArray raw(const QByteArray& bytes) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        QByteArray answer;
        QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(bytes); });
        waitUntil([&] {
            answer += socket.readAll();
            return !answer.isEmpty();
        });
        return answer.left(answer.indexOf("\r\n"));
    }

    LineServer server;
    Gallery gallery;
    QNetworkAccessManager client;
    QByteArray bearer;
    QString certificate;  // files, none without encryption
    QString key;
    quint16 port = 0;
};

TEST_F(ControlTest, FiresAsTheButtonsDoAndTellsTheState) {
    start();
    EXPECT_EQ(post(u"/api/cards/1/1/fire"_s), uR"(200 {"outcome":"ran","run":2})");
    EXPECT_TRUE(heard(server, {u"STRAP"_s}));
    EXPECT_TRUE(gallery.at("lblNOTE").text().contains(u"HTTP 127.0.0.1"_s)) << "the operator is told";
    QJsonObject now = state();
    EXPECT_EQ(now["onAir"_L1]["card"_L1], u"Strap"_s);
    EXPECT_EQ(now["sets"_L1]["1"_L1]["cards"_L1]["1"_L1]["last"_L1], true);
    EXPECT_EQ(now["variables"_L1]["@CARD_BUTTON_INDEX"_L1], u"0"_s);

    EXPECT_EQ(post(u"/api/scores/mode"_s, R"({"manual":true})"), uR"(200 {"outcome":"done"})");
    EXPECT_EQ(post(u"/api/scores/home"_s, R"({"score":9})"), uR"(200 {"outcome":"done"})");
    EXPECT_EQ(post(u"/api/scores/home"_s, R"({"step":3})"), uR"(200 {"outcome":"done"})");
    EXPECT_EQ(gallery.at("lblScoreA").text(), u"12");
    post(u"/api/players/away/five/2"_s, R"({"player":7})");
    EXPECT_EQ(gallery.at("txtS5A", 1).text(), u"7");
    post(u"/api/set/2"_s);
    EXPECT_EQ(gallery.at("cmbCARD", 0).text(), u"Second");
    post(u"/api/variables/@NEW"_s, R"({"value":"Λήδα"})");
    EXPECT_EQ(state()["variables"_L1]["@NEW"_L1], u"Λήδα"_s);
    EXPECT_EQ(post(u"/api/scripts/strap.csp/run"_s).left(4), u"200 ");
    EXPECT_EQ(post(u"/api/clear"_s).left(4), u"200 ");
    EXPECT_TRUE(waitUntil([&] { return server.bytes.contains("CLEAR 1"); }));
}

TEST_F(ControlTest, QuestionsAreAnsweredInTheCallOrLater) {
    start();
    EXPECT_EQ(post(u"/api/cards/1/2/fire"_s, R"({"answers":["yes"]})"), uR"(200 {"outcome":"ran","run":2})");
    EXPECT_EQ(gallery.shown.filter(u"Sure?"_s), QStringList()) << "no box was needed";
    // The box waits on top of all that this test still waits for: what follows happens while it stands.
    bool ended = false;
    QStringList answered;
    gallery.answer = [&](QDialog& box) {
        EXPECT_EQ(post(u"/api/cards/1/1/fire"_s).left(4), u"409 ") << "a question is open";
        EXPECT_EQ(post(u"/api/question"_s, R"({"answer":"yes","number":99})").left(4), u"409 ");
        EXPECT_EQ(post(u"/api/question"_s, R"({"answer":"yes","number":"99"})").left(4), u"400 ") << "not whichever";
        EXPECT_EQ(post(u"/api/question"_s, R"({"answer":"perhaps"})").left(4), u"422 ");
        QObject::connect(&box, &QDialog::finished, [&] { ended = true; });
        for (const char* answer : {"yes", "no"}) {
            QNetworkReply* reply = send("POST", u"/api/question"_s, QByteArray(R"({"answer":")") + answer + R"("})");
            QObject::connect(reply, &QNetworkReply::finished, [&, reply] { answered += answerOf(reply).left(3); });
        }
    };
    const QString asks = u"/api/cards/1/2/fire"_s;
    const std::array together{send("POST", asks, R"({"answers":["perhaps"]})"), send("POST", asks)};
    QStringList asked{answerOf(together[0]), answerOf(together[1])};
    asked.sort();
    EXPECT_TRUE(asked[0].startsWith(u"202 "_s) && asked[0].contains(u"Sure?"_s)) << asked[0].toStdString();
    EXPECT_EQ(asked[1].left(4), u"409 ") << "one of two that ask at once";
    EXPECT_TRUE(waitUntil([&] { return ended && answered.size() == 2 && server.bytes.count("SURE") == 2; }));
    EXPECT_EQ(answered.count(u"200"_s), 1) << "of two answers at once the first one counts";
    EXPECT_EQ(post(u"/api/question"_s, R"({"answer":"yes"})").left(4), u"404 ");

    // A card that waits is answered in time; CLEAR ends it.
    QNetworkReply* waiting = send("POST", u"/api/cards/1/3/fire"_s);
    QString cleared;
    QObject::connect(waiting, &QNetworkReply::finished, [&] { cleared = post(u"/api/clear"_s).left(4); });
    EXPECT_EQ(answerOf(waiting), uR"(202 {"outcome":"running"})");
    EXPECT_TRUE(waitUntil([&] { return cleared == u"200 "; }));
    // A CLEAR that waits is overtaken by the next one, which does for both.
    gallery.app->state().variables.SetVar(u"@WAIT", 20000);
    gallery.writeCard("clear", "FUNCTIONCARD\r\nSETVAR~@NOW;{@WAIT}\r\nSETVAR~@WAIT;0\r\nDELAY~{@NOW}");
    const std::array clears{send("POST", u"/api/clear"_s), send("POST", u"/api/clear"_s)};
    for (QNetworkReply* clear : clears) EXPECT_EQ(answerOf(clear).left(4), u"200 ");
    EXPECT_EQ(post(u"/api/cards/1/1/fire"_s).left(4), u"200 ");
    EXPECT_FALSE(server.bytes.contains("NEVER"));
}

TEST_F(ControlTest, WrongCallsHaveAStatusEach) {
    start();
    const auto call = [this](int status, const QByteArray& method, const QString& path, const QByteArray& body) {
        const QString answer = answerOf(send(method, path, body));
        EXPECT_EQ(answer.left(3), QString::number(status)) << path.toStdString() << body.left(40).toStdString();
        const bool isOfInterface = path.startsWith(u"/api/"_s) && status >= 400 && status != 413;
        EXPECT_EQ(answer.contains(u"\"error\":\""_s), isOfInterface) << answer.toStdString();
    };
    const QString card = u"/api/cards/1/1/fire"_s;
    call(202, "POST", u"/api/cards/1/4/fire"_s, {});  // its script is missing: a box says so
    call(400, "POST", card, QByteArray(20'000, '[') + QByteArray(20'000, ']'));
    call(413, "POST", card, QByteArray(100'000, ' '));
    call(405, "DELETE", card, {});
    const std::tuple<int, QByteArray, QStringList> calls[] = {
        {200, "GET", {u"/"_s, u"/page/control.js"_s}},
        {200, "POST", {u"/login token=none-is-asked-for"_s}},
        {404, "GET", {u"/api/question"_s, u"/page/..%2Flogin.html"_s}},
        {404,
         "POST",
         {u"/api/cards/1/5/fire"_s, u"/api/cards/1/22/fire"_s, u"/api/cards/-1/1/fire"_s, u"/api/cards/6/0/fire"_s,
          u"/api/cards/99999999999/1/fire"_s, u"/api/keys/1"_s, u"/api/set/0"_s, u"/api/nothing"_s,
          u"/api/scripts/none.csp/run"_s, uR"(/api/scores/guest {"step":1})"_s, u"/api/players/home/3/tag"_s,
          uR"(/api/players/home/five/6 {"player":1})"_s, u"/api/proposals/1/take"_s}},
        // A path, a blank and what it carries.
        {400,
         "POST",
         {u"/api/cards/1/1/fire {"_s, u"/api/cards/1/1/fire [1]"_s, uR"(/api/cards/1/1/fire {"answers":{}})"_s,
          uR"(/api/cards/1/1/fire {"answers":[[1]]})"_s, u"/api/scripts/..%2F..%2FPACKS.csp/run"_s,
          u"/api/scripts/strap.txt/run"_s, uR"(/api/variables/@X {"value":"a\r\nCLEAR 1"})"_s,
          uR"(/api/variables/a%0Ab {"value":"a"})"_s, uR"(/api/variables/@X {"value":null})"_s,
          uR"(/api/scores/home {"step":1.5})"_s, uR"(/api/scores/home {"step":1e99})"_s}},
    };
    for (const auto& [status, method, each] : calls) {
        for (const QString& line : each) call(status, method, line.section(u' ', 0, 0), line.section(u' ', 1).toUtf8());
    }

    const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    const std::vector<std::pair<QByteArray, QByteArray>> requests{
        {"\x16\x03\x01", "HTTP/1.1 400"},
        {"GET / HTTP/9.9\r\n\r\n", "HTTP/1.1 400"},
        {"GET http://x/ HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 400"},
        {"GET /" + QByteArray(20'000, 'x'), "HTTP/1.1 431"},
        {"POST /api/clear HTTP/1.1\r\n" + host + "Content-Length: 1073741824\r\n\r\n", "HTTP/1.1 413"},
        {"POST /api/clear HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\nFFFFFFFFFFFFFFFFF\r\n",
         "HTTP/1.1 400"},
        {"GET /api/state HTTP/1.1\r\nHost: evil.example\r\n\r\n", "HTTP/1.1 421"},
        {"GET /api/state HTTP/1.1\r\n" + host + "Origin: http://evil.example\r\n\r\n", "HTTP/1.1 403"},
        {"GET /api/events HTTP/1.1\r\n" + host + "Upgrade: websocket\r\nOrigin: http://127.0.0.1:1\r\n\r\n",
         "HTTP/1.1 403"},
        {"GET /api/state HTTP/1.1\r\n" + host + "Upgrade: websocket\r\n\r\n", "HTTP/1.1 404"},
    };
    for (const auto& [bytes, status] : requests) {
        // What is no request at all is refused when its time is up at the latest; here by its end.
        const QByteArray whole = bytes.contains("\r\n") || bytes.size() > 10'000 ? bytes : bytes + "\r\n\r\n";
        EXPECT_EQ(raw(whole).left(status.size()), status) << bytes.left(60).toStdString();
    }
    // A HEAD is answered without a body: the next answer begins where the first one's head ends.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(socket.waitForConnected());
    socket.write("HEAD / HTTP/1.1\r\n" + host + "\r\nGET /api/question HTTP/1.1\r\n" + host + "\r\n");
    QByteArray answers;
    EXPECT_TRUE(waitUntil([&] { return (answers += socket.readAll()).contains("no question"); }));
    EXPECT_TRUE(answers.contains("\r\n\r\nHTTP/1.1 404")) << answers.toStdString();
    EXPECT_EQ(server.bytes.count("STRAP"), 0);
    EXPECT_EQ(post(u"/api/cards/1/1/fire"_s).left(4), u"200 ") << "after all that";
}

TEST_F(ControlTest, FloodsLeaveTheConsoleAsItWas) {
    start();
    std::vector<QNetworkReply*> replies;
    for (int i = 0; i < 300; ++i) replies.push_back(send("POST", u"/api/cards/1/1/fire"_s));
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < 200; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->connectToHost(QHostAddress::LocalHost, port);
    }
    int fired = 0;
    for (QNetworkReply* reply : replies) {
        const QString status = answerOf(reply).left(3);
        EXPECT_TRUE(status == u"200" || status == u"429" || status == u"503") << status.toStdString();
        fired += status == u"200" ? 1 : 0;
    }
    EXPECT_GT(fired, 0);
    EXPECT_TRUE(waitUntil([&] { return server.bytes.count("STRAP") == fired; }));
    sockets.clear();
    gallery.click("cmbCARD", 0);
    EXPECT_TRUE(waitUntil([&] { return server.bytes.count("STRAP") == fired + 1; }));
}

TEST_F(ControlTest, TokenIsAskedForAndWrongOnesWait) {
    const QByteArray token = "a token of the test";
    start(token);
    EXPECT_EQ(answerOf(send("GET", u"/api/state"_s)).left(3), u"401");
    bearer = token;
    EXPECT_EQ(answerOf(send("GET", u"/api/state"_s)).left(3), u"200");
    // The page's form gives a cookie, which the client keeps.
    bearer.clear();
    EXPECT_TRUE(answerOf(send("GET", u"/"_s)).contains(u"name=\"token\""_s));
    EXPECT_TRUE(answerOf(send("POST", u"/login"_s, "token=a+token+of+the+test")).contains(u"control.js"_s));
    EXPECT_EQ(answerOf(send("GET", u"/api/state"_s)).left(3), u"200");
    client.setCookieJar(new QNetworkCookieJar);
    QStringList statuses;
    for (int i = 0; i < Gatekeeper::kWrongAllowed + 1; ++i) {
        bearer = "wrong" + QByteArray::number(i);
        statuses += answerOf(send("GET", u"/api/state"_s)).left(3);
    }
    EXPECT_EQ(statuses.last(), u"429");
    EXPECT_EQ(statuses.count(u"401"_s), Gatekeeper::kWrongAllowed);
}

TEST_F(ControlTest, EventsTellEveryChangeInOrder) {
    start();
    std::array<QWebSocket, 2> sockets;
    std::array<QList<QJsonObject>, 2> told;
    for (size_t i = 0; i < 2; ++i) {
        QObject::connect(&sockets[i], &QWebSocket::textMessageReceived, [&told, i](const QString& text) {
            told[i] += QJsonDocument::fromJson(text.toUtf8()).object();
        });
        sockets[i].open(url(u"/api/events"_s, u"ws"_s));
        ASSERT_TRUE(waitUntil([&] { return !told[i].isEmpty(); }));
        EXPECT_EQ(told[i][0]["event"_L1], u"state"_s);
    }
    QElapsedTimer since;
    since.start();
    post(u"/api/cards/1/1/fire"_s);
    const auto isTold = [&](size_t who, const QString& event, const QString& part) {
        return std::ranges::any_of(told[who], [&](const QJsonObject& each) {
            return each["event"_L1] == event && (part.isEmpty() || each["path"_L1][0] == part);
        });
    };
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(waitUntil([&] {
            return isTold(i, u"fired"_s, {}) && isTold(i, u"ended"_s, {}) && isTold(i, u"changed"_s, u"onAir"_s) &&
                   isTold(i, u"changed"_s, u"variables"_s);
        }));
    }
    // The changes made upon the first state give the state that is.
    EXPECT_EQ(told[0].last()["number"_L1], told[1].last()["number"_L1]);
    for (qsizetype i = 1; i < told[0].size(); ++i)
        EXPECT_EQ(told[0][i]["number"_L1].toInt(), told[0][i - 1]["number"_L1].toInt() + 1);
    // Frames that are none of a listener's.
    sockets[0].sendTextMessage(QString(5000, u'x'));
    EXPECT_TRUE(waitUntil([&] { return sockets[0].state() == QAbstractSocket::UnconnectedState; }));
    sockets[1].sendBinaryMessage("x");
    post(u"/api/set/2"_s);
    EXPECT_TRUE(waitUntil([&] { return isTold(1, u"changed"_s, u"set"_s); }));
}

const QByteArray kCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBfzCCASWgAwIBAgIUYlsBsK04HyVdjNQpKi0uejQ9jBAwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTEyMjA0NTc1N1oYDzIxMjYxMDI5
MDQ1NzU3WjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAARJFlugtvw0caOPlO+eX8ZGjaQSsie9JCx4zkZ03WdxnyAAFC94zigz
6xBrwcg9Q0/QOCDyk4z3XM4ONB0p5J1lo1MwUTAdBgNVHQ4EFgQU2EMqioE9Si6x
8xK+6v3ZwQEuf7gwHwYDVR0jBBgwFoAU2EMqioE9Si6x8xK+6v3ZwQEuf7gwDwYD
VR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNIADBFAiARf7qXyP0KND+jwO1hx5VT
OF1yeIzj6Mo6dDCpvUVq7AIhAIgfw1lpJpbFg78Z9i3i6MxXz3FJdjm9dChDxrub
Dlf9
-----END CERTIFICATE-----)";
const QByteArray kKey = R"(-----BEGIN EC PRIVATE KEY-----
MHcCAQEEIG+v3mzr5tWJrL56w7gl90vajLWDhFiUthIhMG3VWrlIoAoGCCqGSM49
AwEHoUQDQgAESRZboLb8NHGjj5Tvnl/GRo2kErInvSQseM5GdN1ncZ8gABQveM4o
M+sQa8HIPUNP0Dgg8pOM91zODjQdKeSdZQ==
-----END EC PRIVATE KEY-----)";
const QByteArray kOtherKey = R"(-----BEGIN EC PRIVATE KEY-----
MHcCAQEEIDinevovCBPgkv6YSdlFU9lgT2scXPCFEBfI4IYpn1znoAoGCCqGSM49
AwEHoUQDQgAEwZURasZH/MN1oc2kqOnBgzY/f6aLVSG43q1J1ZPY+FNc8zhChokL
WdJ/JVCk/LgB/s31egn3Y03efOZbEGeLrw==
-----END EC PRIVATE KEY-----)";

const QByteArray kKeyWithoutPublicOne = R"(-----BEGIN EC PRIVATE KEY-----
MDECAQEEIG+v3mzr5tWJrL56w7gl90vajLWDhFiUthIhMG3VWrlIoAoGCCqGSM49
AwEH
-----END EC PRIVATE KEY-----)";

TEST_F(ControlTest, EncryptsWithAKeyOfItsCertificate) {
    const std::tuple<QByteArray, QByteArray, QString> cases[]{
        {kCertificate, kOtherKey, u"key.pem: not the key of the certificate "_s},
        {kCertificate, kCertificate, u"key.pem: no private key"_s},
        {kKey, kKey, u"cert.pem: no certificate"_s},
        {kCertificate, {}, u"key.pem: No such file"_s},
        {{}, kKey, u"cert.pem: No such file"_s},
        {kCertificate, kKey, {}},
        {kCertificate, kKeyWithoutPublicOne, {}}};
    for (const auto& [certificateBytes, keyBytes, fault] : cases) {
        SCOPED_TRACE(fault.toStdString());
        gallery.shown.clear();
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile::remove(gallery.folder.filePath(u"MODULES/"_s + name));
            if (!bytes.isEmpty()) gallery.write(name, bytes);
            return gallery.folder.filePath(u"MODULES/"_s + name);
        };
        certificate = write(u"cert.pem"_s, certificateBytes);
        key = write(u"key.pem"_s, keyBytes);
        start();
        const QStringList told = gallery.shown.filter(u"The console does not listen"_s);
        EXPECT_EQ(told.size(), fault.isEmpty() ? 0 : 1);
        EXPECT_TRUE(told.join(u' ').contains(fault)) << told.join(u' ').toStdString();
        EXPECT_EQ(port == 0, !fault.isEmpty());
    }
    QObject::connect(&client, &QNetworkAccessManager::sslErrors,
                     [](QNetworkReply* reply) { reply->ignoreSslErrors(); });
    EXPECT_EQ(answerOf(client.get(QNetworkRequest(url(u"/api/state"_s, u"https"_s)))).left(3), u"200");
    QWebSocket events;
    QString told;
    QObject::connect(&events, &QWebSocket::sslErrors, [&] { events.ignoreSslErrors(); });
    QObject::connect(&events, &QWebSocket::textMessageReceived, [&](const QString& text) { told = text; });
    events.open(url(u"/api/events"_s, u"wss"_s));
    EXPECT_TRUE(waitUntil([&] { return told.contains(u"\"event\":\"state\""_s); }));
}

// The description says what there is, and there is what it says.
TEST(ControlDescription, IsOfTheRoutes) {
    QFile file(QStringLiteral(OPENAPI));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject paths = QJsonDocument::fromJson(file.readAll()).object()["paths"_L1].toObject();
    QStringList described;
    for (auto path = paths.begin(); path != paths.end(); ++path) {
        const QJsonObject methods = path->toObject();
        for (auto method = methods.begin(); method != methods.end(); ++method) {
            described += method.key().toUpper() + u' ' + path.key();
            QStringList named;
            for (const auto& parameter : (*method)["parameters"_L1].toArray())
                named += u'{' + parameter["name"_L1].toString() + u'}';
            QStringList inPath;
            for (const QString& piece : path.key().split(u'/')) {
                if (piece.startsWith(u'{')) inPath += piece;
            }
            EXPECT_EQ(named, inPath) << path.key().toStdString();
        }
    }
    QStringList routes;
    for (const ApiRoute& route : apiRoutes()) routes += QString::fromLatin1(route.method) + u' ' + route.path;
    described.sort();
    routes.sort();
    EXPECT_EQ(described, routes);
}

}  // namespace
}  // namespace zelvor::test
