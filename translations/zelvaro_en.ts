<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uz">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/features/about/AboutDialog.qml" line="+18"/>
        <source>Dastur haqida</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Versiya: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yig&apos;ilgan sana: %1</source>
        <translation>Build date: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Foydalanilgan dasturlar va litsenziyalar</source>
        <translation>Components used and their licences</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Litsenziyalar papkasini ochish</source>
        <translation>Open the licences folder</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yopish</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AboutInfo</name>
    <message>
        <location filename="../src/features/about/AboutInfo.cpp" line="+25"/>
        <source>LGPL-3.0 shu litsenziya shartlariga qo&apos;shimcha</source>
        <translation>LGPL-3.0 adds to the terms of this licence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt uchun korutinlar</source>
        <translation>Coroutines for Qt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tizim kalitlar ombori</source>
        <translation>The system&apos;s credential store</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON o&apos;qish va yozish</source>
        <translation>Reading and writing JSON</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ikonkalar shrifti</source>
        <translation>Icon font</translation>
    </message>
</context>
<context>
    <name>AiAssistantPage</name>
    <message>
        <location filename="../src/features/ai/AiAssistantPage.qml" line="+165"/>
        <source>yozmoqda…</source>
        <extracomment>the assistant is typing an answer</extracomment>
        <translation>typing…</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>AI yordamchi</source>
        <translation>AI assistant</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Savolingizni yozing…</source>
        <translation>Type your question…</translation>
    </message>
</context>
<context>
    <name>AiAssistantPageState</name>
    <message>
        <location filename="../src/features/ai/AiAssistantPageState.cpp" line="+19"/>
        <source>Assalomu alaykum! Men Zelvaro AI yordamchisiman. Savolingizni yozing.</source>
        <translation>Hello! I&apos;m the Zelvaro AI assistant. Type your question.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tanlovga qanday ariza beraman?</source>
        <translation>How do I apply for a contest?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testga qanday tayyorlanaman?</source>
        <translation>How do I prepare for a test?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natijamni qanday yaxshilayman?</source>
        <translation>How can I improve my result?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>yozmoqda…</source>
        <translation>typing…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>onlayn</source>
        <translation>online</translation>
    </message>
</context>
<context>
    <name>ApiClient</name>
    <message>
        <location filename="../src/data/api/ApiClient.cpp" line="+55"/>
        <source>Serverning javobi juda katta</source>
        <translation>The server&apos;s response is too large</translation>
    </message>
    <message>
        <location line="+255"/>
        <source>Faylni o&apos;qib bo&apos;lmadi</source>
        <translation>Could not read the file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fayl hajmi %1 MB dan oshmasligi kerak</source>
        <translation>The file must not be larger than %1 MB</translation>
    </message>
</context>
<context>
    <name>ApiException</name>
    <message>
        <location filename="../src/data/api/ApiException.cpp" line="+40"/>
        <source>Avtorizatsiya talab qilinadi.</source>
        <translation>Please sign in.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruxsat yo&apos;q.</source>
        <translation>Access denied.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topilmadi.</source>
        <translation>Not found.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takroriy amal.</source>
        <translation>This has already been done.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So&apos;rov hajmi juda katta.</source>
        <translation>The request is too large.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ma&apos;lumotlar noto&apos;g&apos;ri.</source>
        <translation>Some of the data is not valid.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So&apos;rovlar juda ko&apos;p. Birozdan so&apos;ng urining.</source>
        <translation>Too many requests. Try again in a moment.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xizmat vaqtincha ishlamayapti.</source>
        <translation>The service is temporarily unavailable.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xatolik yuz berdi.</source>
        <translation>Something went wrong.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Internet aloqasi yo&apos;q yoki server javob bermadi.</source>
        <translation>No internet connection, or the server did not respond.</translation>
    </message>
</context>
<context>
    <name>ApiRepository</name>
    <message>
        <location filename="../src/data/repositories/ApiRepositoryAttendance.cpp" line="+27"/>
        <source>Face ID ni ro&apos;yxatga olish uchun kamera orqali yuz skaneri kerak (128 o&apos;lchovli iz + kadr). Bu mobil ilovada mavjud.</source>
        <translation>Registering Face ID needs a face scan with a camera. You can do this in the mobile app.</translation>
    </message>
</context>
<context>
    <name>AttendanceHistoryPage</name>
    <message>
        <location filename="../src/features/attendance/AttendanceHistoryPage.qml" line="+27"/>
        <source>Davomat tarixi</source>
        <translation>Attendance history</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tarix bo&apos;sh</source>
        <translation>No history yet</translation>
    </message>
</context>
<context>
    <name>AttendanceLook</name>
    <message>
        <location filename="../src/features/attendance/AttendanceLook.cpp" line="+36"/>
        <source>%1 · %2 soat</source>
        <translation>%1 · %2 h</translation>
    </message>
</context>
<context>
    <name>AttendancePage</name>
    <message>
        <location filename="../src/features/attendance/AttendancePage.qml" line="+56"/>
        <source>Face ID faol</source>
        <translation>Face ID is on</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Face ID sozlanmagan</source>
        <translation>Face ID not set up</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Kirish</source>
        <comment>time of the check-in</comment>
        <translation>Check-in</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chiqish</source>
        <comment>time of the check-out</comment>
        <translation>Check-out</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Holat</source>
        <comment>today&apos;s attendance status</comment>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Davomat</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Davomat tarixi</source>
        <translation>Attendance history</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>So&apos;nggi kunlar</source>
        <translation>Recent days</translation>
    </message>
</context>
<context>
    <name>AttendancePageState</name>
    <message>
        <location filename="../src/features/attendance/AttendancePageState.cpp" line="+126"/>
        <source>Bugun</source>
        <translation>Today</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Face ID sozlash</source>
        <translation>Set up Face ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ishni boshlash</source>
        <translation>Check in</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bugun yakunlandi</source>
        <translation>Done for today</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ishni tugatish</source>
        <translation>Check out</translation>
    </message>
</context>
<context>
    <name>AttendanceStatus</name>
    <message>
        <location filename="../src/data/models/AttendanceRecords.cpp" line="+21"/>
        <source>Keldi</source>
        <translation>Present</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kechikdi</source>
        <translation>Late</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmadi</source>
        <translation>Absent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yarim kun</source>
        <translation>Half day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sababli</source>
        <translation>Excused</translation>
    </message>
</context>
<context>
    <name>CertificateDetailPage</name>
    <message>
        <location filename="../src/features/certificates/CertificateDetailPage.qml" line="+57"/>
        <source>Fayl allaqachon bor</source>
        <translation>File already exists</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+28"/>
        <source>Bekor qilish</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Almashtirish</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 faylini saqlash</source>
        <translation>Save %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saqlash</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sertifikat</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>QR kod orqali tekshirish</source>
        <translation>Verify by QR code</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Yuklanmoqda…</source>
        <translation>Downloading…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF yuklab olish</source>
        <translation>Download PDF</translation>
    </message>
</context>
<context>
    <name>CertificateDetailState</name>
    <message>
        <location filename="../src/features/certificates/CertificateDetailState.cpp" line="+53"/>
        <source>Sertifikat</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tanlov</source>
        <translation>Contest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tashkilot</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavozim</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ball</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Berilgan sana</source>
        <translation>Issued on</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>PDF hozircha mavjud emas</source>
        <translation>The PDF is not available yet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sertifikat yuklab olindi</source>
        <translation>Certificate saved</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Faylni saqlab bo&apos;lmadi</source>
        <translation>Could not save the file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; fayli allaqachon bor. Uning o&apos;rniga yozilsinmi?</source>
        <translation>&quot;%1&quot; already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>CertificatesPage</name>
    <message>
        <location filename="../src/features/certificates/CertificatesPage.qml" line="+150"/>
        <source>Sertifikatlar</source>
        <translation>Certificates</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Sertifikatlar yo&apos;q</source>
        <translation>No certificates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testdan muvaffaqiyatli o&apos;tganingizdan so&apos;ng beriladi.</source>
        <translation>You get one when you pass a test.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Sertifikatni tanlang</source>
        <translation>Choose a certificate</translation>
    </message>
</context>
<context>
    <name>CertificatesPageState</name>
    <message>
        <location filename="../src/features/certificates/CertificatesPageState.cpp" line="+47"/>
        <source>Sertifikat</source>
        <translation>Certificate</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <location filename="../src/features/auth/ChangePasswordPage.qml" line="+59"/>
        <source>Parolni o&apos;zgartirish</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Davom etishdan oldin vaqtinchalik parolni yangisiga almashtiring.</source>
        <translation>Before you continue, replace your temporary password with a new one.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Joriy parol</source>
        <translation>Current password</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yangi parol</source>
        <translation>New password</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yangi parolni tasdiqlang</source>
        <translation>Confirm new password</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Saqlash</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPageState</name>
    <message>
        <location filename="../src/features/auth/ChangePasswordPageState.cpp" line="+41"/>
        <source>Yangi parol kamida 8 belgi bo&apos;lsin</source>
        <translation>The new password must be at least 8 characters</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parol o&apos;zgartirildi</source>
        <translation>Password changed</translation>
    </message>
</context>
<context>
    <name>ContestRecords</name>
    <message>
        <location filename="../src/data/models/ContestRecords.cpp" line="+51"/>
        <source>Ariza tasdiqlangan</source>
        <translation>Application approved</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ariza kutilmoqda</source>
        <translation>Application under review</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ariza rad etilgan</source>
        <translation>Application rejected</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ariza berilmagan</source>
        <translation>Not applied</translation>
    </message>
</context>
<context>
    <name>ContestsPage</name>
    <message>
        <location filename="../src/features/contests/ContestsPage.qml" line="+86"/>
        <source>Yig&apos;ish</source>
        <comment>collapse the description</comment>
        <translation>Show less</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Batafsil</source>
        <comment>expand the description</comment>
        <translation>Show more</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Boshlanishi: %1</source>
        <extracomment>%1 is the contest&apos;s start as the server sends it</extracomment>
        <translation>Start: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Kutilmoqda</source>
        <extracomment>spoken name of the spinner while the contest&apos;s request runs</extracomment>
        <translation>Please wait</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Natija</source>
        <translation>Result</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Boshlash</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ariza berish</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Tanlovlar va testlar</source>
        <translation>Contests and tests</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Tanlovlar yo&apos;q</source>
        <translation>No contests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profilingiz tasdiqlangach tanlovlar ko&apos;rinadi.</source>
        <translation>Contests appear once your profile is approved.</translation>
    </message>
</context>
<context>
    <name>ContestsPageState</name>
    <message numerus="yes">
        <location filename="../src/features/contests/ContestsPageState.cpp" line="+60"/>
        <source>%n savol</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Ariza yuborildi</source>
        <translation>Application sent</translation>
    </message>
</context>
<context>
    <name>CredentialFormState</name>
    <message>
        <location filename="../src/features/auth/CredentialFormState.cpp" line="+46"/>
        <source>Parollar mos kelmadi</source>
        <translation>The passwords do not match</translation>
    </message>
</context>
<context>
    <name>CvDateField</name>
    <message>
        <location filename="../src/features/profile/CvDateField.qml" line="+38"/>
        <source>kk.oo.yyyy</source>
        <extracomment>Date format hint: day.month.year</extracomment>
        <translation>dd.mm.yyyy</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>kun.oy.yil</source>
        <translation>day.month.year</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 — taqvim</source>
        <extracomment>%1 is the date field&apos;s label</extracomment>
        <translation>%1 — calendar</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Oldingi yil</source>
        <translation>Previous year</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Oldingi oy</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Keyingi oy</source>
        <translation>Next month</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyingi yil</source>
        <translation>Next year</translation>
    </message>
</context>
<context>
    <name>CvDocRow</name>
    <message>
        <location filename="../src/features/profile/CvDocRow.qml" line="+49"/>
        <source>Yuklash</source>
        <extracomment>Upload a file</extracomment>
        <translation>Upload</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — yuklash</source>
        <extracomment>%1 is the diploma, e.g. &quot;Bachelor&apos;s diploma&quot;</extracomment>
        <translation>%1 — upload</translation>
    </message>
</context>
<context>
    <name>CvGenderSelector</name>
    <message>
        <location filename="../src/features/profile/CvGenderSelector.qml" line="+17"/>
        <source>Jinsi</source>
        <translation>Gender</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erkak</source>
        <translation>Male</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ayol</source>
        <translation>Female</translation>
    </message>
</context>
<context>
    <name>CvLanguagesField</name>
    <message>
        <location filename="../src/features/profile/CvLanguagesField.qml" line="+39"/>
        <source>Delete — o&apos;chirish</source>
        <extracomment>How to remove the language chip: the Delete key</extracomment>
        <translation>Delete — remove</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Til qo&apos;shing (masalan, Ingliz tili)</source>
        <translation>Add a language (e.g. English)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Til qo&apos;shish</source>
        <translation>New language</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tilni qo&apos;shish</source>
        <translation>Add language</translation>
    </message>
</context>
<context>
    <name>CvRefPicker</name>
    <message>
        <location filename="../src/features/profile/CvRefPicker.qml" line="+96"/>
        <source>Tanlang</source>
        <translation>Select</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avval yuqorisini tanlang</source>
        <translation>Select the field above first</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Qayta urinish</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — qayta urinish</source>
        <extracomment>%1 is the list&apos;s label, e.g. &quot;Region&quot;</extracomment>
        <translation>%1 — try again</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Qidirish</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — qidirish</source>
        <extracomment>%1 is the list&apos;s label, e.g. &quot;Region&quot;</extracomment>
        <translation>%1 — search</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Hech narsa topilmadi</source>
        <translation>Nothing found</translation>
    </message>
</context>
<context>
    <name>CvWorkCard</name>
    <message>
        <location filename="../src/features/profile/CvWorkCard.qml" line="+29"/>
        <source>Ish joyi %1</source>
        <extracomment>%1 is the number of the work history entry</extracomment>
        <translation>Job %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tashkilot</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lavozim</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Dan (yil)</source>
        <extracomment>Year the job started</extracomment>
        <translation>From (year)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Gacha</source>
        <extracomment>Year the job ended</extracomment>
        <translation>To (year)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Rahbarlik lavozimi</source>
        <translation>Managerial position</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ish joyini o&apos;chirish</source>
        <translation>Remove job</translation>
    </message>
</context>
<context>
    <name>DashboardLook</name>
    <message>
        <location filename="../src/features/dashboard/DashboardLook.cpp" line="+60"/>
        <source>Natija</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <location filename="../src/features/dashboard/DashboardPage.qml" line="+149"/>
        <source>So&apos;nggi 7 kun faolligi</source>
        <translation>Activity, last 7 days</translation>
    </message>
    <message>
        <location line="+238"/>
        <source>Assalomu alaykum,</source>
        <extracomment>greeting; the user&apos;s name follows on the next line</extracomment>
        <translation>Hello,</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bildirishnomalar</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>AI yordamchi</source>
        <translation>AI assistant</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Profil holati: </source>
        <extracomment>followed by the profile&apos;s status, e.g. &quot;Tasdiqlangan&quot;; keep the trailing space</extracomment>
        <translation>Profile status: </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Testlar</source>
        <translation>Tests</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O&apos;rtacha ball</source>
        <translation>Average score</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reyting</source>
        <translation>Rank</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yaqin tanlovlar</source>
        <translation>Upcoming contests</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+18"/>
        <source>Barchasi</source>
        <extracomment>opens the full list of the section</extracomment>
        <translation>See all</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>So&apos;nggi natijalar</source>
        <translation>Recent results</translation>
    </message>
</context>
<context>
    <name>DeviceSession</name>
    <message>
        <location filename="../src/data/models/AccountRecords.cpp" line="+81"/>
        <source>Qurilma</source>
        <translation>Device</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <location filename="../src/core/widgets/EditMenu.qml" line="+129"/>
        <source>Kesib olish</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nusxa olish</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Qo&apos;yish</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hammasini belgilash</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <location filename="../src/core/utils/ErrorText.cpp" line="+9"/>
        <source>Xatolik yuz berdi</source>
        <translation>Something went wrong</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <location filename="../src/core/widgets/ErrorView.qml" line="+34"/>
        <source>Ma&apos;lumotni yuklab bo&apos;lmadi</source>
        <translation>Could not load the data</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Qayta urinish</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>FaceIdSetupPage</name>
    <message>
        <location filename="../src/features/attendance/FaceIdSetupPage.qml" line="+79"/>
        <source>Face ID sozlash</source>
        <translation>Set up Face ID</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Yuzingizni ro&apos;yxatdan o&apos;tkazing</source>
        <translation>Register your face</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Davomat uchun yuz tasdiqlash yoqilgan. Kameraga qarab, ko&apos;rsatmalarga amal qiling. Yuzingiz faqat shu qurilmada tasdiqlash uchun ishlatiladi.</source>
        <translation>Face verification is on for attendance. Look at the camera and follow the prompts. Your face is used for verification on this device only.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yorug&apos; joyda turing</source>
        <translation>Stand somewhere well lit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yuzni doira markaziga joylang</source>
        <translation>Place your face in the centre of the circle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To&apos;g&apos;ridan-to&apos;g&apos;ri kameraga qarang</source>
        <translation>Look straight at the camera</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Kamera skaneri kerak</source>
        <translation>A camera scan is needed</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tushunarli</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>FaceIdSetupPageState</name>
    <message>
        <location filename="../src/features/attendance/FaceIdSetupPageState.cpp" line="+20"/>
        <source>Skanerlanmoqda…</source>
        <translation>Scanning…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ro&apos;yxatdan o&apos;tkazish</source>
        <translation>Register</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Face ID ro&apos;yxatdan o&apos;tkazildi</source>
        <translation>Face ID registered</translation>
    </message>
</context>
<context>
    <name>FreedesktopNotifier</name>
    <message>
        <location filename="../src/platform/linux/FreedesktopNotifier.cpp" line="+55"/>
        <source>Ochish</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>HomeShellState</name>
    <message>
        <location filename="../src/features/shell/HomeShellState.cpp" line="+29"/>
        <source>Asosiy</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Davomat</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tanlovlar</source>
        <translation>Contests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sertifikat</source>
        <translation>Certificates</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
</context>
<context>
    <name>ListPosition</name>
    <message>
        <location filename="../src/core/widgets/ListPosition.cpp" line="+12"/>
        <source>%1 / %2</source>
        <extracomment>a list row&apos;s place for a screen reader: row %1 of %2 rows</extracomment>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../src/features/auth/LoginPage.qml" line="+90"/>
        <source>Bekor qilish</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>yoki</source>
        <translation>or</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Xush kelibsiz 👋</source>
        <translation>Welcome 👋</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Davom etish uchun hisobingizga kiring</source>
        <translation>Sign in to your account to continue</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+9"/>
        <source>Login yoki email</source>
        <translation>Username or e-mail</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Parol</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Parolingiz</source>
        <translation>Your password</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Parolni unutdingizmi?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+56"/>
        <source>Kirish</source>
        <comment>sign in</comment>
        <translation>Sign in</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>OneID orqali kirish</source>
        <translation>Sign in with OneID</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>OneID tasdiqlash kodi</source>
        <translation>OneID confirmation code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OneID oynasida kirgach, qaytgan kodni shu yerga joylang.</source>
        <translation>Sign in through the OneID window, then paste the code it gives you here.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Kod</source>
        <extracomment>the one-time code the OneID page gives</extracomment>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Parolni tiklash</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emailingizni kiriting — tiklash havolasi yuboriladi.</source>
        <translation>Enter your e-mail — we&apos;ll send you a reset link.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yuborish</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>LoginPageState</name>
    <message>
        <location filename="../src/features/auth/LoginPageState.cpp" line="+56"/>
        <source>familiya.ism yoki %1</source>
        <translation>surname.name or %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ism@%1</source>
        <translation>name@%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 serveriga ulangan</source>
        <translation>Connected to %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 serveriga ulanmagan</source>
        <translation>Not connected to %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kirishda xatolik yuz berdi.</source>
        <translation>Could not sign you in.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tiklash havolasi yuborildi</source>
        <translation>Reset link sent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yuborib bo&apos;lmadi. Keyinroq urining.</source>
        <translation>Could not send. Try again later.</translation>
    </message>
</context>
<context>
    <name>MonthDistributionChart</name>
    <message>
        <location filename="../src/features/attendance/MonthDistributionChart.qml" line="+39"/>
        <source>Oylik taqsimot</source>
        <translation>Month breakdown</translation>
    </message>
</context>
<context>
    <name>MonthDistributionGeometry</name>
    <message numerus="yes">
        <location filename="../src/features/attendance/AttendanceChartGeometry.cpp" line="+236"/>
        <source>%n kun</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <location filename="../src/features/notifications/NotificationsPage.qml" line="+120"/>
        <source>Bildirishnomalar</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hammasini o&apos;qilgan</source>
        <extracomment>action: mark every notification as read</extracomment>
        <translation>Mark all as read</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Bildirishnomalar yo&apos;q</source>
        <translation>No notifications</translation>
    </message>
</context>
<context>
    <name>PasswordReveal</name>
    <message>
        <location filename="../src/features/auth/PasswordReveal.cpp" line="+18"/>
        <source>Parolni ko&apos;rsatish</source>
        <translation>Show password</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parolni yashirish</source>
        <translation>Hide password</translation>
    </message>
</context>
<context>
    <name>Pending</name>
    <message>
        <location filename="../src/core/widgets/Pending.cpp" line="+22"/>
        <source>Yangilab bo&apos;lmadi</source>
        <translation>Could not refresh</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yangilab bo&apos;lmadi: %1</source>
        <translation>Could not refresh: %1</translation>
    </message>
</context>
<context>
    <name>ProfileEditEducationTab</name>
    <message>
        <location filename="../src/features/profile/ProfileEditEducationTab.qml" line="+23"/>
        <source>Ta&apos;lim — bakalavr</source>
        <translation>Education — bachelor&apos;s</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Universitet</source>
        <translation>University</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Mutaxassislik</source>
        <translation>Field of study</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Bitirgan yili</source>
        <translation>Graduation year</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Diplom raqami</source>
        <translation>Diploma number</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Ta&apos;lim — magistratura</source>
        <translation>Education — master&apos;s</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ilmiy daraja (PhD)</source>
        <translation>Academic degree (PhD)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ilmiy unvon / daraja</source>
        <translation>Academic title / degree</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muassasa</source>
        <translation>Institution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yo&apos;nalish</source>
        <translation>Research field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yili</source>
        <extracomment>Year the PhD was awarded</extracomment>
        <translation>Year</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Diplomlar (PDF)</source>
        <translation>Diplomas (PDF)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bakalavr diplomi</source>
        <translation>Bachelor&apos;s diploma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magistr diplomi</source>
        <translation>Master&apos;s diploma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PhD diplomi</source>
        <translation>PhD diploma</translation>
    </message>
</context>
<context>
    <name>ProfileEditExperienceTab</name>
    <message>
        <location filename="../src/features/profile/ProfileEditExperienceTab.qml" line="+16"/>
        <source>Ish tajribasi</source>
        <translation>Work experience</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qo&apos;shish</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ish joyi qo&apos;shish</source>
        <translation>Add a job</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ish joyi qo&apos;shilmagan</source>
        <translation>No jobs added</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tillar</source>
        <translation>Languages</translation>
    </message>
</context>
<context>
    <name>ProfileEditExtraTab</name>
    <message>
        <location filename="../src/features/profile/ProfileEditExtraTab.qml" line="+16"/>
        <source>Qo&apos;shimcha</source>
        <comment>extra information tab</comment>
        <translation>Additional</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>AI yaxshilash</source>
        <extracomment>Let the AI rewrite the texts below</extracomment>
        <translation>Improve with AI</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yutuqlar</source>
        <translation>Achievements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kurslar / sertifikatlar</source>
        <translation>Courses / certificates</translation>
    </message>
</context>
<context>
    <name>ProfileEditForm</name>
    <message>
        <location filename="../src/features/profile/ProfileEditForm.qml" line="+20"/>
        <source>Shaxsiy</source>
        <comment>personal data tab</comment>
        <translation>Personal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ta&apos;lim</source>
        <translation>Education</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tajriba</source>
        <translation>Experience</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Qo&apos;shimcha</source>
        <comment>extra information tab</comment>
        <translation>Additional</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Diplom faylini tanlang (PDF)</source>
        <translation>Choose the diploma file (PDF)</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Holat: %1</source>
        <extracomment>%1 is the review state of the profile, e.g. &quot;Draft&quot;</extracomment>
        <translation>Status: %1</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Saqlash</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tasdiqlashga yuborish</source>
        <translation>Send for approval</translation>
    </message>
</context>
<context>
    <name>ProfileEditFormState</name>
    <message>
        <location filename="../src/features/profile/ProfileEditFormState.h" line="+144"/>
        <source>Majburiy</source>
        <translation>Required</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanani kun.oy.yil ko&apos;rinishida kiriting (1950–2040)</source>
        <translation>Enter the date as dd.mm.yyyy (1950–2040)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saqlandi (qoralama)</source>
        <translation>Saved as draft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profil tasdiqlashga yuborildi</source>
        <translation>Profile sent for approval</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI matnni yangiladi</source>
        <translation>AI updated the text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI yangi matn qaytarmadi</source>
        <translation>The AI suggested no new text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Siz o&apos;zgartirgan matn saqlab qolindi, AI matni qo&apos;yilmadi</source>
        <translation>Your edited text was kept; the AI text was not applied</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saqlash paytidagi o&apos;zgarishlar hali saqlanmadi</source>
        <translation>Changes made while saving are not saved yet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diplom yuklandi</source>
        <translation>Diploma uploaded</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faylni o&apos;qib bo&apos;lmadi</source>
        <translation>Could not read the file</translation>
    </message>
</context>
<context>
    <name>ProfileEditPage</name>
    <message>
        <location filename="../src/features/profile/ProfileEditPage.qml" line="+58"/>
        <source>CV — profilni tahrirlash</source>
        <translation>CV — edit profile</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>O&apos;zgarishlar saqlanmadi. Qayta yuklaysizmi?</source>
        <translation>Your changes are not saved. Reload anyway?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Qolish</source>
        <translation>Stay</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Qayta yuklash</source>
        <translation>Reload</translation>
    </message>
</context>
<context>
    <name>ProfileEditPersonalTab</name>
    <message>
        <location filename="../src/features/profile/ProfileEditPersonalTab.qml" line="+22"/>
        <source>Shaxsiy ma&apos;lumotlar</source>
        <translation>Personal details</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F.I.O.</source>
        <extracomment>Full name: surname, first name, patronymic</extracomment>
        <translation>Full name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavozim</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tashkilot</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tug&apos;ilgan sana</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tug&apos;ilgan joy</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Millati</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuqaroligi</source>
        <translation>Citizenship</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bo&apos;y (sm)</source>
        <translation>Height (cm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vazn (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hujjat</source>
        <extracomment>The identity document (passport) section</extracomment>
        <translation>Identity document</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Seriya</source>
        <extracomment>Passport series</extracomment>
        <translation>Series</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raqam</source>
        <extracomment>Passport number</extracomment>
        <translation>Number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>14 raqam</source>
        <extracomment>Hint: the personal identification number has 14 digits</extracomment>
        <translation>14 digits</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>JSHSHIR</source>
        <extracomment>Personal identification number (14 digits)</extracomment>
        <translation>PINFL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Berilgan sana</source>
        <extracomment>Date the passport was issued</extracomment>
        <translation>Date of issue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amal qilish muddati</source>
        <extracomment>Date the passport expires</extracomment>
        <translation>Expiry date</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yashash manzili</source>
        <translation>Home address</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Viloyat</source>
        <translation>Region</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tuman</source>
        <translation>District</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mahalla</source>
        <translation>Neighbourhood</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To&apos;liq manzil</source>
        <translation>Full address</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <location filename="../src/features/profile/ProfilePage.qml" line="+117"/>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+217"/>
        <source>Sozlamalar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Profil: %1</source>
        <extracomment>%1 is the review state of the profile, e.g. &quot;Approved&quot;</extracomment>
        <translation>Profile: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tashkilot</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>CV — profilni tahrirlash</source>
        <translation>CV — edit profile</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ma&apos;lumotnoma (obyektivka)</source>
        <extracomment>The personnel record kept by the HR department</extracomment>
        <translation>Personnel record</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Natijalarim</source>
        <translation>My results</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Qo&apos;llab-quvvatlash</source>
        <translation>Support</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>AI yordamchi</source>
        <translation>AI assistant</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+80"/>
        <source>Chiqish</source>
        <comment>sign out of the account</comment>
        <translation>Sign out</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Hisobdan chiqasizmi?</source>
        <translation>Sign out of your account?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Bekor qilish</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProfilePageState</name>
    <message>
        <location filename="../src/features/profile/ProfilePageState.cpp" line="+60"/>
        <source>Profil: %1</source>
        <translation>Profile: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ko&apos;rish</source>
        <translation>View</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To&apos;ldirish</source>
        <translation>Fill in</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ro&apos;yxatdan o&apos;tgan</source>
        <translation>Registered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yo&apos;q</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Zelvaro · versiya %1</source>
        <extracomment>%1 is the program&apos;s version, e.g. 1.0.0</extracomment>
        <translation>Zelvaro · version %1</translation>
    </message>
</context>
<context>
    <name>ProfileStatusLook</name>
    <message>
        <location filename="../src/core/utils/ProfileStatusLook.cpp" line="+11"/>
        <source>Tekshiruvda</source>
        <translation>Under review</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tasdiqlangan</source>
        <translation>Approved</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rad etilgan</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Qoralama</source>
        <translation>Draft</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <location filename="../src/features/record/RecordPage.qml" line="+55"/>
        <source>Bekor qilish</source>
        <comment>withdraw the proposal</comment>
        <extracomment>Withdraw the pending change proposal</extracomment>
        <translation>Withdraw</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Ma&apos;lumotnoma</source>
        <translation>Personnel record</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Ma&apos;lumotnoma topilmadi</source>
        <translation>Personnel record not found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kadrlar bazasida yozuvingiz hali yo&apos;q.</source>
        <translation>The HR database has no record of you yet.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>O&apos;zgartirish taklif qilish</source>
        <translation>Propose changes</translation>
    </message>
</context>
<context>
    <name>RecordPageState</name>
    <message>
        <location filename="../src/features/record/RecordPageState.cpp" line="+52"/>
        <source>F.I.O.</source>
        <translation>Full name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tug&apos;ilgan sana</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavozim</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavozimda (dan)</source>
        <translation>In position since</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tashkilot</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yashash joyi</source>
        <translation>Place of residence</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Taklif ko&apos;rib chiqilmoqda</source>
        <translation>Proposal under review</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Taklif rad etildi</source>
        <translation>Proposal rejected</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Taklif tasdiqlandi</source>
        <translation>Proposal approved</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sabab: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>O&apos;zgartirilgan: %1</source>
        <translation>Changed: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yangilangan: %1</source>
        <translation>Updated: %1</translation>
    </message>
</context>
<context>
    <name>RecordProposePage</name>
    <message>
        <location filename="../src/features/record/RecordProposePage.qml" line="+96"/>
        <source>O&apos;zgartirish taklifi</source>
        <translation>Change proposal</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Faqat o&apos;zgartirmoqchi bo&apos;lgan maydonlarni to&apos;ldiring. Taklif kadrlar bo&apos;limi tasdig&apos;idan o&apos;tadi.</source>
        <translation>Fill in only the fields you want to change. The HR department reviews the proposal before it takes effect.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+29"/>
        <source>Ma&apos;lumoti</source>
        <extracomment>Level of education</extracomment>
        <translation>Education level</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Taklif yuborish</source>
        <translation>Send proposal</translation>
    </message>
</context>
<context>
    <name>RecordProposePageState</name>
    <message>
        <location filename="../src/features/record/RecordProposePageState.cpp" line="+22"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tug&apos;ilgan joy</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Millati</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partiyaviyligi</source>
        <translation>Party membership</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitirgan (ta&apos;lim muassasalari)</source>
        <translation>Graduated from (institutions)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mutaxassislik</source>
        <translation>Specialty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ilmiy daraja</source>
        <translation>Academic degree</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ilmiy unvon</source>
        <translation>Academic title</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tillar</source>
        <translation>Languages</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oliy</source>
        <translation>Higher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tugallanmagan oliy</source>
        <translation>Incomplete higher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&apos;rta maxsus</source>
        <translation>Specialised secondary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&apos;rta</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Hech bo&apos;lmasa bitta maydon kiriting</source>
        <translation>Fill in at least one field</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Taklif kadrlar bo&apos;limiga yuborildi</source>
        <translation>Proposal sent to the HR department</translation>
    </message>
</context>
<context>
    <name>RefreshLine</name>
    <message>
        <location filename="../src/core/widgets/RefreshLine.qml" line="+15"/>
        <source>Yangilanmoqda</source>
        <translation>Refreshing</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPage</name>
    <message>
        <location filename="../src/features/auth/ResetPasswordPage.qml" line="+61"/>
        <source>Parolni tiklash</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Emailga kelgan tiklash kodini (token) va yangi parolni kiriting.</source>
        <translation>Enter the reset code from the e-mail and your new password.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tiklash kodi (token)</source>
        <translation>Reset code</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yangi parol</source>
        <translation>New password</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Parolni tasdiqlang</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Tiklash</source>
        <extracomment>button that sets the new password</extracomment>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPageState</name>
    <message>
        <location filename="../src/features/auth/ResetPasswordPageState.cpp" line="+38"/>
        <source>Parol kamida 8 belgi bo&apos;lsin</source>
        <translation>The password must be at least 8 characters</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parol tiklandi. Endi kiring.</source>
        <translation>Your password has been reset. Sign in with the new one.</translation>
    </message>
</context>
<context>
    <name>ResultAnalysisPanel</name>
    <message>
        <location filename="../src/features/results/ResultAnalysisPanel.qml" line="+113"/>
        <source>Yopish</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>AI tahlil qilmoqda…</source>
        <translation>AI is analysing…</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>AI tahlili</source>
        <translation>AI analysis</translation>
    </message>
</context>
<context>
    <name>ResultDetailPage</name>
    <message>
        <location filename="../src/features/results/ResultDetailPage.qml" line="+239"/>
        <source>Natija</source>
        <translation>Result</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Kompetensiyalar bo&apos;yicha</source>
        <translation>Scores by competence</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Og&apos;zaki javoblar</source>
        <translation>Oral answers</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AI tahlili va rivojlanish rejasi</source>
        <translation>AI analysis and development plan</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Natijaga e&apos;tiroz bildirish</source>
        <translation>Appeal the result</translation>
    </message>
</context>
<context>
    <name>ResultDetailPageState</name>
    <message>
        <location filename="../src/features/results/ResultDetailPageState.cpp" line="+74"/>
        <source>Kamida 10 belgi kiriting</source>
        <translation>Enter at least 10 characters</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&apos;tirozingiz yuborildi</source>
        <translation>Your appeal has been filed</translation>
    </message>
</context>
<context>
    <name>ResultFormat</name>
    <message>
        <location filename="../src/features/results/ResultFormat.cpp" line="+63"/>
        <source>%1 to&apos;g&apos;ri</source>
        <translation>%1 correct</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>E&apos;tiroz yuborilgan — holat: %1</source>
        <translation>Appeal filed — status: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Natija</source>
        <translation>Result</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Og&apos;zaki savol</source>
        <translation>Oral question</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Nomzodlardan yuqori</source>
        <translation>Ahead of candidates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&apos;rtacha ball</source>
        <translation>Average score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ishtirokchi</source>
        <translation>Participants</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To&apos;g&apos;ri javob</source>
        <translation>Correct answers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suhbat bali</source>
        <translation>Interview score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kamera buzilishi</source>
        <translation>Camera violations</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Kuchli tomonlar</source>
        <translation>Strengths</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>E&apos;tibor qaratish kerak</source>
        <translation>Needs attention</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oylik reja</source>
        <translation>Monthly plan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manbalar</source>
        <translation>Resources</translation>
    </message>
</context>
<context>
    <name>ResultObjectionDialog</name>
    <message>
        <location filename="../src/features/results/ResultObjectionDialog.qml" line="+22"/>
        <source>Natijaga e&apos;tiroz</source>
        <translation>Appeal against the result</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>E&apos;tirozingiz sababini yozing (kamida 10 belgi)…</source>
        <translation>Describe the reason for your appeal (at least 10 characters)…</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Bekor qilish</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yuborish</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <location filename="../src/features/results/ResultsPage.qml" line="+132"/>
        <source>Natijalar</source>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Natijalar yo&apos;q</source>
        <translation>No results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test topshirganingizdan so&apos;ng natijalar paydo bo&apos;ladi.</source>
        <translation>Results appear after you take a test.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Natijani tanlang</source>
        <translation>Choose a result</translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <location filename="../src/app/SessionEnd.cpp" line="+45"/>
        <source>Sessiya yaroqsiz yoki tugagan. Qaytadan kiring.</source>
        <translation>Your session is no longer valid. Please sign in again.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sessiya tugadi, kiritilgan o&apos;zgarishlar saqlanmadi. Qaytadan kiring.</source>
        <translation>The session has ended and your changes were not saved. Please sign in again.</translation>
    </message>
</context>
<context>
    <name>SessionsPage</name>
    <message>
        <location filename="../src/features/settings/SessionsPage.qml" line="+60"/>
        <source>Joriy</source>
        <extracomment>badge of the device this app runs on</extracomment>
        <translation>Current</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Qurilmadan chiqarish: %1</source>
        <extracomment>%1 is the device&apos;s name</extracomment>
        <translation>End session: %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Kirilgan qurilmalar</source>
        <translation>Active sessions</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Qurilmalar yo&apos;q</source>
        <translation>No active sessions</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Qurilmadan chiqarish</source>
        <translation>End session</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yo&apos;q</source>
        <extracomment>answers no to signing the device out</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Chiqarish</source>
        <extracomment>confirms signing the chosen device out</extracomment>
        <translation>End session</translation>
    </message>
</context>
<context>
    <name>SessionsPageState</name>
    <message>
        <location filename="../src/features/settings/SessionsPageState.cpp" line="+29"/>
        <source>&quot;%1&quot; qurilmasidan chiqasizmi?</source>
        <translation>End the session on &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../src/features/settings/SettingsPage.qml" line="+180"/>
        <source>Sozlamalar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ko&apos;rinish</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bildirishnomalar</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Push bildirishnomalar</source>
        <translation>Push notifications</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Email xabarnomalar</source>
        <translation>E-mail notifications</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Xavfsizlik</source>
        <translation>Security</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Parolni o&apos;zgartirish</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kirilgan qurilmalar</source>
        <translation>Active sessions</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Til</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+56"/>
        <location line="+41"/>
        <source>Akkauntni o&apos;chirish</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bu amal qaytarib bo&apos;lmaydi. Barcha ma&apos;lumotlaringiz o&apos;chiriladi. Davom etasizmi?</source>
        <translation>This can&apos;t be undone. All your data will be deleted. Continue?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bekor qilish</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>O&apos;chirish</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Dastur haqida</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>SettingsPageState</name>
    <message>
        <location filename="../src/features/settings/SettingsPageState.cpp" line="+86"/>
        <source>Bu qurilmada yoqish</source>
        <translation>Turn on for this device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server tomonidan o&apos;chirilgan</source>
        <translation>Turned off by the server</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Tizim bo&apos;yicha</source>
        <translation>System default</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yorug&apos; (light)</source>
        <translation>Light</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qorong&apos;i (dark)</source>
        <translation>Dark</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Zelvaro · versiya %1</source>
        <extracomment>%1 is the program&apos;s version, e.g. 1.0.0</extracomment>
        <translation>Zelvaro · version %1</translation>
    </message>
</context>
<context>
    <name>SplashPage</name>
    <message>
        <location filename="../src/features/splash/SplashPage.qml" line="+77"/>
        <source>Xodimlar uchun yagona markaz</source>
        <translation>One hub for all employees</translation>
    </message>
</context>
<context>
    <name>SupportChatComposer</name>
    <message>
        <location filename="../src/features/support/SupportChatComposer.qml" line="+126"/>
        <source>Yuborish</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>SupportPage</name>
    <message>
        <location filename="../src/features/support/SupportPage.qml" line="+59"/>
        <source>Qo&apos;llab-quvvatlash</source>
        <translation>Support</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Hali xabarlar yo&apos;q</source>
        <translation>No messages yet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Savolingizni yozing.</source>
        <extracomment>hint under an empty support chat</extracomment>
        <translation>Type your question.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Qayta urinish</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Xabar yozing…</source>
        <translation>Type a message…</translation>
    </message>
</context>
<context>
    <name>TestRunnerState</name>
    <message>
        <location filename="../src/features/contests/TestRunnerState.cpp" line="+62"/>
        <source>Savol %1 / %2</source>
        <translation>Question %1 of %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yakunlash</source>
        <translation>Finish</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keyingi</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Javoblar yuborilmoqda…</source>
        <translation>Sending your answers…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natija hisoblanmoqda…</source>
        <translation>Calculating your result…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yuborilishi kutilayotgan javoblar: %1</source>
        <translation>Answers not sent yet: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server bilan aloqa yo&apos;q, qayta urinilmoqda.
%1</source>
        <translation>No connection to the server, trying again.
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chiqsangiz javoblaringiz saqlanmasligi mumkin.</source>
        <translation>If you leave, your answers may not be saved.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>

%n ta javob hali serverga yetib bormagan — chiqsangiz, ular yo&apos;qoladi.</source>
        <translation>
            <numerusform>

%n answer has not reached the server yet — if you leave, it will be lost.</numerusform>
            <numerusform>

%n answers have not reached the server yet — if you leave, they will be lost.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestSessionPage</name>
    <message>
        <location filename="../src/features/contests/TestSessionPage.qml" line="+106"/>
        <source>Testdan chiqish</source>
        <translation>Leave the test</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Qolgan vaqt %1</source>
        <extracomment>%1 is the remaining time, e.g. 04:59</extracomment>
        <translation>Time left: %1</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Og&apos;zaki javob</source>
        <translation>Oral answer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Video yozib javob bering. (Kamera integratsiyasi backend ulangach qo&apos;shiladi)</source>
        <translation>This question is answered on video. Camera recording is not available in this version of the app yet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yozishni boshlash</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video yozish — demo</source>
        <translation>Video recording is not available yet</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Savollar yo&apos;q</source>
        <translation>No questions</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Qayta urinish</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+228"/>
        <source>Chiqish</source>
        <comment>leave the running test</comment>
        <translation>Leave</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>Kamera nazorati faol</source>
        <translation>Camera monitoring is on</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Orqaga</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Testdan chiqasizmi?</source>
        <translation>Leave the test?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chiqsangiz javoblaringiz saqlanmasligi mumkin.</source>
        <translation>If you leave, your answers may not be saved.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Davom etish</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <location filename="../src/features/shell/TopBar.qml" line="+27"/>
        <source>Orqaga</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>UnreadAlerts</name>
    <message numerus="yes">
        <location filename="../src/features/notifications/UnreadAlerts.cpp" line="+87"/>
        <source>%n ta o&apos;qilmagan bildirishnoma</source>
        <translation>
            <numerusform>%n unread notification</numerusform>
            <numerusform>%n unread notifications</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedWorkGuard</name>
    <message>
        <location filename="../src/app/UnsavedWorkGuard.qml" line="+51"/>
        <source>Saqlanmagan o&apos;zgarishlar</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiritgan o&apos;zgarishlaringiz saqlanmagan. Saqlaysizmi?</source>
        <translation>Your changes are not saved. Save them?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiritgan ma&apos;lumotlaringiz saqlanmagan. Chiqsangiz, ular yo&apos;qoladi.</source>
        <translation>What you typed is not saved. If you leave, it will be lost.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bekor qilish</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Qolish</source>
        <translation>Stay</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saqlamaslik</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chiqish</source>
        <comment>leave the screen without saving</comment>
        <translation>Leave</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Saqlash</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <location filename="../src/features/update/UpdateBanner.qml" line="+47"/>
        <source>Yangi versiya mavjud</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yangilash</source>
        <comment>update the app</comment>
        <extracomment>Install the newer version of the app</extracomment>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>UpdateGate</name>
    <message>
        <location filename="../src/app/UpdateGate.cpp" line="+129"/>
        <source>Ilovaning yangi versiyasi (%1) mavjud. Davom etish uchun ilovani yangilang.</source>
        <translation>A new version of the app (%1) is available. Update the app to continue.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Joriy versiya: %1</source>
        <translation>Current version: %1</translation>
    </message>
</context>
<context>
    <name>UpdateRequiredScreen</name>
    <message>
        <location filename="../src/features/update/UpdateRequiredScreen.qml" line="+31"/>
        <source>Yangilanish talab qilinadi</source>
        <translation>Update required</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yangilash</source>
        <comment>update the app</comment>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>WeeklyHoursChart</name>
    <message>
        <location filename="../src/features/attendance/WeeklyHoursChart.qml" line="+63"/>
        <location line="+41"/>
        <source>Ishlangan soat</source>
        <translation>Hours worked</translation>
    </message>
</context>
<context>
    <name>WeeklyHoursGeometry</name>
    <message>
        <location filename="../src/features/attendance/AttendanceChartGeometry.cpp" line="-87"/>
        <source>O&apos;rtacha %1 s</source>
        <translation>Average %1 h</translation>
    </message>
</context>
</TS>
