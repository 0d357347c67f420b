#pragma once

#include "Clock.h"
#include "Json.h"
#include "Language.h"
#include "Secrets.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zv {

struct NamedRef {
    std::int64_t id = 0;
    std::string name;
    std::int64_t parent = 0; // region of a district, district of a quarter
};

struct Question {
    std::int64_t id = 0;
    std::string text;
    bool oral = false;
    std::string indicator;
    struct Option {
        std::int64_t id = 0;
        std::string text;
    };
    std::vector<Option> options;
    std::int64_t correctOption = 0;
};

struct Contest {
    std::int64_t id = 0;
    std::string title;
    std::optional<std::string> description;
    std::string status;      // registration, active, finished
    Label statusLabel;
    std::optional<std::int64_t> startAt;
    std::optional<std::int64_t> endAt;
    std::int64_t questionCount = 0;
    std::int64_t secondsPerQuestion = 60;
    bool acceptsApplications = false;
    bool isRunning = false;
    bool autoApprove = false;
    std::vector<Question> questions;
    std::vector<double> cohort; // other candidates' percentages
};

struct DeviceSession {
    std::int64_t id = 0;
    std::string deviceName;
    std::int64_t lastUsedAt = 0;
    std::string tokenDigest; // empty for devices seeded without a token
    std::int64_t expiresAt = 0;
    std::vector<std::string> pushTokens;
};

struct AttendanceDay {
    std::int64_t id = 0;
    std::int64_t day = 0; // local day number
    std::optional<std::int64_t> checkIn;
    std::optional<std::int64_t> checkOut;
    std::string status; // present, late, absent, half_day, excused
    bool faceVerified = false;
};

struct TestSession {
    std::int64_t id = 0;
    std::int64_t contestId = 0;
    std::string status; // in_progress, completed
    std::int64_t startedAt = 0;
    std::map<std::int64_t, std::int64_t> answers; // question → option
    // Every stored answer in the order it arrived, and the answers refused
    // because the session was already finished (for /demo/sessions).
    std::vector<std::pair<std::int64_t, std::int64_t>> answerLog;
    int lateAnswers = 0;
};

struct IndicatorScore {
    std::string indicator;
    double score = 0;
    double maxScore = 0;
};

struct OralAnswer {
    std::int64_t id = 0;
    std::string questionText;
    std::optional<std::string> indicator;
    std::optional<double> score;
    std::optional<std::int64_t> maxScore;
    Label status;
    std::optional<Label> feedback;
};

struct Benchmark {
    std::int64_t participants = 0;
    std::optional<std::int64_t> percentile;
    std::optional<double> average;
};

struct Objection {
    std::int64_t id = 0;
    Label status;
    std::string message;
    std::int64_t createdAt = 0;
};

struct Result {
    std::int64_t id = 0; // the session id
    std::int64_t contestId = 0;
    std::int64_t finishedAt = 0;
    std::optional<double> percentage;
    std::optional<double> totalScore;
    std::optional<std::string> grade;
    std::optional<std::int64_t> answersCount;
    std::optional<std::int64_t> correctAnswersCount;
    std::optional<double> interviewScore;
    std::int64_t cameraViolations = 0;
    std::vector<IndicatorScore> indicators;
    std::vector<OralAnswer> oralAnswers;
    std::optional<Benchmark> benchmark;
    std::optional<Objection> objection;
};

struct Certificate {
    std::int64_t id = 0;
    std::string number;
    std::int64_t issuedAt = 0;
    std::string userName;
    std::optional<std::string> position;
    std::optional<std::string> organization;
    std::optional<std::string> grade;
    std::optional<double> percentage;
    std::optional<double> totalScore;
    std::optional<std::string> contestTitle;
    bool verifiable = false;
    std::optional<std::int64_t> resultId;
};

struct Notification {
    std::string id;
    std::optional<std::string> type;
    Label title;
    Label body;
    std::optional<std::int64_t> readAt;
    std::int64_t createdAt = 0;
};

struct SupportMessage {
    std::int64_t id = 0;
    std::string senderType; // user, staff, system
    std::string senderName;
    std::string body;
    std::int64_t createdAt = 0;
};

struct UploadedDocument {
    std::int64_t id = 0;
    std::string type;
    std::string fileName;
    std::size_t size = 0;
    std::int64_t uploadedAt = 0;
};

struct User {
    std::int64_t id = 0;
    std::string login;
    PasswordHash password;
    bool passwordChangeRequired = false;
    bool deleted = false;
    std::optional<std::string> avatarUrl;

    bj::object profile; // CvProfile members that hold a value
    std::string profileStatus = "draft";
    std::optional<std::string> rejectionReason;
    std::vector<UploadedDocument> documents;

    bj::value record;        // object or null
    bj::value pendingChange; // object or null
    std::vector<std::string> editableFields;

    bool requireFace = false;
    std::optional<std::int64_t> faceRegisteredAt;
    std::vector<AttendanceDay> attendance; // newest first

    bool seesContests = true;
    std::map<std::int64_t, std::string> applications; // contest → status
    std::vector<TestSession> sessions;
    std::vector<Result> results;            // newest first
    std::vector<Certificate> certificates;  // newest first
    std::vector<Notification> notifications; // newest first
    std::int64_t supportConversationId = 0;
    std::vector<SupportMessage> support;    // oldest first
    std::vector<DeviceSession> devices;
    std::vector<std::int64_t> practiceActivity; // extra tests per day, oldest first
    std::optional<std::int64_t> rank;

    std::string name() const;
    std::string email() const;
    std::optional<std::string> profileText(std::string_view key) const;
    std::optional<std::int64_t> profileInt(std::string_view key) const;
    std::int64_t unreadCount() const;
    AttendanceDay *today(std::int64_t day);
    Result *result(std::int64_t id);
    TestSession *session(std::int64_t id);
};

struct ResetRequest {
    std::string codeDigest;
    std::int64_t userId = 0;
    std::int64_t expiresAt = 0;
    bool used = false;
};

struct MailItem {
    std::string to;
    std::string subject;
    std::string code;
    std::int64_t sentAt = 0;
};

// Every piece of state, guarded by one mutex that each request holds while it
// reads or changes anything here.
class Store {
public:
    std::mutex mutex;
    Clock clock;
    std::string origin = "http://127.0.0.1:8787";

    std::vector<NamedRef> organizations;
    std::vector<NamedRef> regions;
    std::vector<NamedRef> districts;
    std::vector<NamedRef> quarters;
    std::vector<Contest> contests;
    std::vector<std::unique_ptr<User>> users;
    std::string oneIdCode;
    std::int64_t oneIdUserId = 0;
    std::vector<ResetRequest> resets;
    std::vector<MailItem> mailbox;

    std::int64_t nextId() { return m_nextId++; }
    void reserveIds(std::int64_t above);

    User *userById(std::int64_t id);
    User *userByLogin(std::string_view loginOrEmail);
    // Finds the signed-in device of a bearer token; nothing for unknown,
    // revoked or expired tokens and for deleted accounts.
    std::pair<User *, DeviceSession *> authenticate(std::string_view token);

    const Contest *contest(std::int64_t id) const;
    const NamedRef *organization(std::int64_t id) const;
    const NamedRef *region(std::int64_t id) const;
    const NamedRef *district(std::int64_t id) const;
    const NamedRef *quarter(std::int64_t id) const;

    std::string newNotificationId(const User &user);
    void notify(User &user, std::string type, Label title, Label body);

    // Signs a device in and gives the token, which is not kept anywhere.
    std::string signIn(User &user, const std::string &deviceName);

private:
    std::int64_t m_nextId = 1000;
    std::int64_t m_notificationSeq = 1;
};

} // namespace zv
