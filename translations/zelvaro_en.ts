<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uz">
<context>
    <name>AiAssistantPageState</name>
    <message>
        <location filename="../src/features/ai/AiAssistantPageState.cpp" line="+16"/>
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
        <location line="+22"/>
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
        <location filename="../src/data/api/ApiClient.cpp" line="+54"/>
        <source>Serverning javobi juda katta</source>
        <translation>The server&apos;s answer is too large</translation>
    </message>
    <message>
        <location line="+244"/>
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
        <location filename="../src/data/api/ApiException.cpp" line="+39"/>
        <source>Avtorizatsiya talab qilinadi.</source>
        <translation>Sign-in required.</translation>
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
        <translation>Duplicate action.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So&apos;rov hajmi juda katta.</source>
        <translation>The request is too large.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ma&apos;lumotlar noto&apos;g&apos;ri.</source>
        <translation>Invalid data.</translation>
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
        <translation>No internet connection, or the server did not answer.</translation>
    </message>
</context>
<context>
    <name>ApiRepository</name>
    <message>
        <location filename="../src/data/repositories/ApiRepositoryAttendance.cpp" line="+27"/>
        <source>Face ID ni ro&apos;yxatga olish uchun kamera orqali yuz skaneri kerak (128 o&apos;lchovli iz + kadr). Bu mobil ilovada mavjud.</source>
        <translation>Registering Face ID needs a face scan with a camera (128-dimension print + frame). This is available in the mobile app.</translation>
    </message>
</context>
<context>
    <name>AttendanceLook</name>
    <message>
        <location filename="../src/features/attendance/AttendanceLook.cpp" line="+33"/>
        <source>%1 · %2 soat</source>
        <translation>%1 · %2 h</translation>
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
        <location filename="../src/data/models/AttendanceRecords.cpp" line="+22"/>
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
    <name>CertificateDetailState</name>
    <message>
        <location filename="../src/features/certificates/CertificateDetailState.cpp" line="+49"/>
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
    <name>CertificatesPageState</name>
    <message>
        <location filename="../src/features/certificates/CertificatesPageState.cpp" line="+48"/>
        <source>Sertifikat</source>
        <translation>Certificate</translation>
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
        <location filename="../src/data/models/ContestRecords.cpp" line="+50"/>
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
    <name>ContestsPageState</name>
    <message numerus="yes">
        <location filename="../src/features/contests/ContestsPageState.cpp" line="+59"/>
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
        <location filename="../src/features/auth/CredentialFormState.cpp" line="+45"/>
        <source>Parollar mos kelmadi</source>
        <translation>The passwords do not match</translation>
    </message>
</context>
<context>
    <name>DashboardLook</name>
    <message>
        <location filename="../src/features/dashboard/DashboardLook.cpp" line="+58"/>
        <source>Natija</source>
        <translation>Result</translation>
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
    <name>ErrorText</name>
    <message>
        <location filename="../src/core/utils/ErrorText.cpp" line="+8"/>
        <source>Xatolik yuz berdi</source>
        <translation>Something went wrong</translation>
    </message>
</context>
<context>
    <name>FaceIdSetupPageState</name>
    <message>
        <location filename="../src/features/attendance/FaceIdSetupPageState.cpp" line="+19"/>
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
        <translation>Certificate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
</context>
<context>
    <name>LoginPageState</name>
    <message>
        <location filename="../src/features/auth/LoginPageState.cpp" line="+48"/>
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
        <source>Kirishda xatolik yuz berdi.</source>
        <translation>Could not sign in.</translation>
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
    <name>MonthDistributionGeometry</name>
    <message numerus="yes">
        <location filename="../src/features/attendance/AttendanceChartGeometry.cpp" line="+232"/>
        <source>%n kun</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PasswordReveal</name>
    <message>
        <location filename="../src/features/auth/PasswordReveal.cpp" line="+17"/>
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
    <name>ProfileEditFormState</name>
    <message>
        <location filename="../src/features/profile/ProfileEditFormState.h" line="+141"/>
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
        <translation>Saved (draft)</translation>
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
        <translation>AI returned no new text</translation>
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
    <name>ProfilePageState</name>
    <message>
        <location filename="../src/features/profile/ProfilePageState.cpp" line="+23"/>
        <source>Zelvaro · versiya 1.0.0</source>
        <translation>Zelvaro · version 1.0.0</translation>
    </message>
    <message>
        <location line="+32"/>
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
</context>
<context>
    <name>ProfileStatusLook</name>
    <message>
        <location filename="../src/core/utils/ProfileStatusLook.cpp" line="+10"/>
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
    <name>RecordPageState</name>
    <message>
        <location filename="../src/features/record/RecordPageState.cpp" line="+50"/>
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
        <translation>Graduated from (educational institutions)</translation>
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
    <name>ResetPasswordPageState</name>
    <message>
        <location filename="../src/features/auth/ResetPasswordPageState.cpp" line="+38"/>
        <source>Parol kamida 8 belgi bo&apos;lsin</source>
        <translation>The password must be at least 8 characters</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parol tiklandi. Endi kiring.</source>
        <translation>Password reset. Now sign in.</translation>
    </message>
</context>
<context>
    <name>ResultDetailPageState</name>
    <message>
        <location filename="../src/features/results/ResultDetailPageState.cpp" line="+83"/>
        <source>Kamida 10 belgi kiriting</source>
        <translation>Enter at least 10 characters</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&apos;tirozingiz yuborildi</source>
        <translation>Your objection was sent</translation>
    </message>
</context>
<context>
    <name>ResultFormat</name>
    <message>
        <location filename="../src/features/results/ResultFormat.cpp" line="+62"/>
        <source>%1 to&apos;g&apos;ri</source>
        <translation>%1 correct</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>E&apos;tiroz yuborilgan — holat: %1</source>
        <translation>Objection sent — status: %1</translation>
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
        <translation>Above other candidates</translation>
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
    <name>SessionEnd</name>
    <message>
        <location filename="../src/app/SessionEnd.cpp" line="+44"/>
        <source>Sessiya yaroqsiz yoki tugagan. Qaytadan kiring.</source>
        <translation>The session is invalid or has ended. Please sign in again.</translation>
    </message>
</context>
<context>
    <name>SessionsPageState</name>
    <message>
        <location filename="../src/features/settings/SessionsPageState.cpp" line="+23"/>
        <source>&quot;%1&quot; qurilmasidan chiqasizmi?</source>
        <translation>Sign out of &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>SettingsPageState</name>
    <message>
        <location filename="../src/features/settings/SettingsPageState.cpp" line="+75"/>
        <source>Bu qurilmada yoqish</source>
        <translation>Turn on for this device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server tomonidan o&apos;chirilgan</source>
        <translation>Turned off by the server</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zelvaro · versiya 1.0.0</source>
        <translation>Zelvaro · version 1.0.0</translation>
    </message>
    <message>
        <location line="+11"/>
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
</context>
<context>
    <name>TestRunnerState</name>
    <message>
        <location filename="../src/features/contests/TestRunnerState.cpp" line="+59"/>
        <source>Savol %1 / %2</source>
        <translation>Question %1 / %2</translation>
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
        <translation>Sending answers…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natija hisoblanmoqda…</source>
        <translation>Calculating the result…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yuborilishi kutilayotgan javoblar: %1</source>
        <translation>Answers waiting to be sent: %1</translation>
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
    <name>WeeklyHoursGeometry</name>
    <message>
        <location filename="../src/features/attendance/AttendanceChartGeometry.cpp" line="-93"/>
        <source>O&apos;rtacha %1 s</source>
        <translation>Average %1 h</translation>
    </message>
</context>
</TS>
