<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uz">
<context>
    <name>CvDateField</name>
    <message>
        <location filename="../../src/features/profile/CvDateField.qml" line="+38"/>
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
        <location line="+149"/>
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
        <location filename="../../src/features/profile/CvDocRow.qml" line="+49"/>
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
        <location filename="../../src/features/profile/CvGenderSelector.qml" line="+17"/>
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
        <location filename="../../src/features/profile/CvLanguagesField.qml" line="+39"/>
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
        <location filename="../../src/features/profile/CvRefPicker.qml" line="+96"/>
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
        <location filename="../../src/features/profile/CvWorkCard.qml" line="+29"/>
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
        <translation>Leadership position</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ish joyini o&apos;chirish</source>
        <translation>Remove job</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <location filename="../../src/core/widgets/ErrorView.qml" line="+34"/>
        <source>Ma&apos;lumotni yuklab bo&apos;lmadi</source>
        <translation>Couldn&apos;t load the data</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Qayta urinish</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>ProfileEditEducationTab</name>
    <message>
        <location filename="../../src/features/profile/ProfileEditEducationTab.qml" line="+23"/>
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
        <location filename="../../src/features/profile/ProfileEditExperienceTab.qml" line="+16"/>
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
        <location filename="../../src/features/profile/ProfileEditExtraTab.qml" line="+16"/>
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
        <location filename="../../src/features/profile/ProfileEditForm.qml" line="+20"/>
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
        <location line="+85"/>
        <source>Diplom faylini tanlang (PDF)</source>
        <translation>Choose the diploma file (PDF)</translation>
    </message>
    <message>
        <location line="+92"/>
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
    <name>ProfileEditPage</name>
    <message>
        <location filename="../../src/features/profile/ProfileEditPage.qml" line="+49"/>
        <source>CV — profilni tahrirlash</source>
        <translation>CV — edit profile</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>O&apos;zgarishlar saqlanmadi. Qayta yuklaysizmi?</source>
        <translation>Your changes are not saved. Reload anyway?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&apos;zgarishlar saqlanmadi. Chiqasizmi?</source>
        <translation>Your changes are not saved. Leave anyway?</translation>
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
    <message>
        <location line="+0"/>
        <source>Chiqish</source>
        <comment>leave the screen without saving</comment>
        <translation>Leave</translation>
    </message>
</context>
<context>
    <name>ProfileEditPersonalTab</name>
    <message>
        <location filename="../../src/features/profile/ProfileEditPersonalTab.qml" line="+22"/>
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
        <location filename="../../src/features/profile/ProfilePage.qml" line="+117"/>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+212"/>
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
        <location line="+78"/>
        <source>Chiqish</source>
        <comment>sign out of the account</comment>
        <translation>Sign out</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Hisobdan chiqasizmi?</source>
        <translation>Sign out of your account?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bekor qilish</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <location filename="../../src/features/record/RecordPage.qml" line="+55"/>
        <source>Bekor qilish</source>
        <comment>withdraw the proposal</comment>
        <extracomment>Withdraw the pending change proposal</extracomment>
        <translation>Withdraw</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Ma&apos;lumotnoma</source>
        <translation>Personnel record</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ma&apos;lumotnoma topilmadi</source>
        <translation>Personnel record not found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kadrlar bazasida yozuvingiz hali yo&apos;q.</source>
        <translation>The HR database has no record of you yet.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>O&apos;zgartirish taklif qilish</source>
        <translation>Propose changes</translation>
    </message>
</context>
<context>
    <name>RecordProposePage</name>
    <message>
        <location filename="../../src/features/record/RecordProposePage.qml" line="+93"/>
        <source>O&apos;zgartirish taklifi</source>
        <translation>Change proposal</translation>
    </message>
    <message>
        <location line="+51"/>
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
    <message>
        <location line="+18"/>
        <source>O&apos;zgarishlar saqlanmadi. Chiqasizmi?</source>
        <translation>Your changes are not saved. Leave anyway?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Qolish</source>
        <translation>Stay</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Chiqish</source>
        <comment>leave the screen without saving</comment>
        <translation>Leave</translation>
    </message>
</context>
<context>
    <name>SplashPage</name>
    <message>
        <location filename="../../src/features/splash/SplashPage.qml" line="+77"/>
        <source>Xodimlar uchun yagona markaz</source>
        <translation>One hub for all employees</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <location filename="../../src/features/shell/TopBar.qml" line="+27"/>
        <source>Orqaga</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <location filename="../../src/features/update/UpdateBanner.qml" line="+47"/>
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
    <name>UpdateRequiredScreen</name>
    <message>
        <location filename="../../src/features/update/UpdateRequiredScreen.qml" line="+31"/>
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
</TS>
