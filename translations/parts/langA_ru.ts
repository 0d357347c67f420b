<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="uz">
<context>
    <name>CvDateField</name>
    <message>
        <location filename="../../src/features/profile/CvDateField.qml" line="+38"/>
        <source>kk.oo.yyyy</source>
        <extracomment>Date format hint: day.month.year</extracomment>
        <translation>дд.мм.гггг</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>kun.oy.yil</source>
        <translation>день.месяц.год</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 — taqvim</source>
        <extracomment>%1 is the date field&apos;s label</extracomment>
        <translation>%1 — календарь</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Oldingi yil</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Oldingi oy</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Keyingi oy</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyingi yil</source>
        <translation>Следующий год</translation>
    </message>
</context>
<context>
    <name>CvDocRow</name>
    <message>
        <location filename="../../src/features/profile/CvDocRow.qml" line="+49"/>
        <source>Yuklash</source>
        <extracomment>Upload a file</extracomment>
        <translation>Загрузить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — yuklash</source>
        <extracomment>%1 is the diploma, e.g. &quot;Bachelor&apos;s diploma&quot;</extracomment>
        <translation>%1 — загрузить</translation>
    </message>
</context>
<context>
    <name>CvGenderSelector</name>
    <message>
        <location filename="../../src/features/profile/CvGenderSelector.qml" line="+17"/>
        <source>Jinsi</source>
        <translation>Пол</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erkak</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ayol</source>
        <translation>Женский</translation>
    </message>
</context>
<context>
    <name>CvLanguagesField</name>
    <message>
        <location filename="../../src/features/profile/CvLanguagesField.qml" line="+39"/>
        <source>Delete — o&apos;chirish</source>
        <extracomment>How to remove the language chip: the Delete key</extracomment>
        <translation>Delete — удалить</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Til qo&apos;shing (masalan, Ingliz tili)</source>
        <translation>Добавьте язык (например, английский)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Til qo&apos;shish</source>
        <translation>Новый язык</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tilni qo&apos;shish</source>
        <translation>Добавить язык</translation>
    </message>
</context>
<context>
    <name>CvRefPicker</name>
    <message>
        <location filename="../../src/features/profile/CvRefPicker.qml" line="+96"/>
        <source>Tanlang</source>
        <translation>Выберите</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avval yuqorisini tanlang</source>
        <translation>Сначала выберите поле выше</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Qayta urinish</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — qayta urinish</source>
        <extracomment>%1 is the list&apos;s label, e.g. &quot;Region&quot;</extracomment>
        <translation>%1 — повторить</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Qidirish</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — qidirish</source>
        <extracomment>%1 is the list&apos;s label, e.g. &quot;Region&quot;</extracomment>
        <translation>%1 — поиск</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Hech narsa topilmadi</source>
        <translation>Ничего не найдено</translation>
    </message>
</context>
<context>
    <name>CvWorkCard</name>
    <message>
        <location filename="../../src/features/profile/CvWorkCard.qml" line="+29"/>
        <source>Ish joyi %1</source>
        <extracomment>%1 is the number of the work history entry</extracomment>
        <translation>Место работы %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tashkilot</source>
        <translation>Организация</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lavozim</source>
        <translation>Должность</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Dan (yil)</source>
        <extracomment>Year the job started</extracomment>
        <translation>С (год)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Gacha</source>
        <extracomment>Year the job ended</extracomment>
        <translation>По (год)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Rahbarlik lavozimi</source>
        <translation>Руководящая должность</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ish joyini o&apos;chirish</source>
        <translation>Удалить место работы</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <location filename="../../src/core/widgets/ErrorView.qml" line="+34"/>
        <source>Ma&apos;lumotni yuklab bo&apos;lmadi</source>
        <translation>Не удалось загрузить данные</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Qayta urinish</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>ProfileEditEducationTab</name>
    <message>
        <location filename="../../src/features/profile/ProfileEditEducationTab.qml" line="+23"/>
        <source>Ta&apos;lim — bakalavr</source>
        <translation>Образование — бакалавриат</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Universitet</source>
        <translation>Университет</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Mutaxassislik</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Bitirgan yili</source>
        <translation>Год окончания</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Diplom raqami</source>
        <translation>Номер диплома</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Ta&apos;lim — magistratura</source>
        <translation>Образование — магистратура</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ilmiy daraja (PhD)</source>
        <translation>Учёная степень (PhD)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ilmiy unvon / daraja</source>
        <translation>Учёное звание / степень</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muassasa</source>
        <translation>Учреждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yo&apos;nalish</source>
        <translation>Направление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yili</source>
        <extracomment>Year the PhD was awarded</extracomment>
        <translation>Год</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Diplomlar (PDF)</source>
        <translation>Дипломы (PDF)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bakalavr diplomi</source>
        <translation>Диплом бакалавра</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magistr diplomi</source>
        <translation>Диплом магистра</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PhD diplomi</source>
        <translation>Диплом PhD</translation>
    </message>
</context>
<context>
    <name>ProfileEditExperienceTab</name>
    <message>
        <location filename="../../src/features/profile/ProfileEditExperienceTab.qml" line="+16"/>
        <source>Ish tajribasi</source>
        <translation>Опыт работы</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qo&apos;shish</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ish joyi qo&apos;shish</source>
        <translation>Добавить место работы</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ish joyi qo&apos;shilmagan</source>
        <translation>Места работы не добавлены</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tillar</source>
        <translation>Языки</translation>
    </message>
</context>
<context>
    <name>ProfileEditExtraTab</name>
    <message>
        <location filename="../../src/features/profile/ProfileEditExtraTab.qml" line="+16"/>
        <source>Qo&apos;shimcha</source>
        <comment>extra information tab</comment>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>AI yaxshilash</source>
        <extracomment>Let the AI rewrite the texts below</extracomment>
        <translation>Улучшить с AI</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yutuqlar</source>
        <translation>Достижения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kurslar / sertifikatlar</source>
        <translation>Курсы / сертификаты</translation>
    </message>
</context>
<context>
    <name>ProfileEditForm</name>
    <message>
        <location filename="../../src/features/profile/ProfileEditForm.qml" line="+20"/>
        <source>Shaxsiy</source>
        <comment>personal data tab</comment>
        <translation>Личное</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ta&apos;lim</source>
        <translation>Образование</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tajriba</source>
        <translation>Опыт</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Qo&apos;shimcha</source>
        <comment>extra information tab</comment>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Diplom faylini tanlang (PDF)</source>
        <translation>Выберите файл диплома (PDF)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Holat: %1</source>
        <extracomment>%1 is the review state of the profile, e.g. &quot;Draft&quot;</extracomment>
        <translation>Статус: %1</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Saqlash</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tasdiqlashga yuborish</source>
        <translation>Отправить на согласование</translation>
    </message>
</context>
<context>
    <name>ProfileEditPage</name>
    <message>
        <location filename="../../src/features/profile/ProfileEditPage.qml" line="+49"/>
        <source>CV — profilni tahrirlash</source>
        <translation>CV — редактирование профиля</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>O&apos;zgarishlar saqlanmadi. Qayta yuklaysizmi?</source>
        <translation>Изменения не сохранены. Загрузить заново?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&apos;zgarishlar saqlanmadi. Chiqasizmi?</source>
        <translation>Изменения не сохранены. Выйти?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Qolish</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Qayta yuklash</source>
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chiqish</source>
        <comment>leave the screen without saving</comment>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>ProfileEditPersonalTab</name>
    <message>
        <location filename="../../src/features/profile/ProfileEditPersonalTab.qml" line="+22"/>
        <source>Shaxsiy ma&apos;lumotlar</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F.I.O.</source>
        <extracomment>Full name: surname, first name, patronymic</extracomment>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavozim</source>
        <translation>Должность</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tashkilot</source>
        <translation>Организация</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tug&apos;ilgan sana</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tug&apos;ilgan joy</source>
        <translation>Место рождения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Millati</source>
        <translation>Национальность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuqaroligi</source>
        <translation>Гражданство</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bo&apos;y (sm)</source>
        <translation>Рост (см)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vazn (kg)</source>
        <translation>Вес (кг)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hujjat</source>
        <extracomment>The identity document (passport) section</extracomment>
        <translation>Документ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Seriya</source>
        <extracomment>Passport series</extracomment>
        <translation>Серия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raqam</source>
        <extracomment>Passport number</extracomment>
        <translation>Номер</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>14 raqam</source>
        <extracomment>Hint: the personal identification number has 14 digits</extracomment>
        <translation>14 цифр</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>JSHSHIR</source>
        <extracomment>Personal identification number (14 digits)</extracomment>
        <translation>ПИНФЛ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Berilgan sana</source>
        <extracomment>Date the passport was issued</extracomment>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amal qilish muddati</source>
        <extracomment>Date the passport expires</extracomment>
        <translation>Срок действия</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yashash manzili</source>
        <translation>Адрес проживания</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Viloyat</source>
        <translation>Область</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tuman</source>
        <translation>Район</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mahalla</source>
        <translation>Махалля</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To&apos;liq manzil</source>
        <translation>Полный адрес</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <location filename="../../src/features/profile/ProfilePage.qml" line="+117"/>
        <source>Profil</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+212"/>
        <source>Sozlamalar</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Profil: %1</source>
        <extracomment>%1 is the review state of the profile, e.g. &quot;Approved&quot;</extracomment>
        <translation>Профиль: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tashkilot</source>
        <translation>Организация</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>CV — profilni tahrirlash</source>
        <translation>CV — редактирование профиля</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ma&apos;lumotnoma (obyektivka)</source>
        <extracomment>The personnel record kept by the HR department</extracomment>
        <translation>Личный листок (объективка)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Natijalarim</source>
        <translation>Мои результаты</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Qo&apos;llab-quvvatlash</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>AI yordamchi</source>
        <translation>AI-ассистент</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+78"/>
        <source>Chiqish</source>
        <comment>sign out of the account</comment>
        <translation>Выйти</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Hisobdan chiqasizmi?</source>
        <translation>Выйти из аккаунта?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bekor qilish</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <location filename="../../src/features/record/RecordPage.qml" line="+55"/>
        <source>Bekor qilish</source>
        <comment>withdraw the proposal</comment>
        <extracomment>Withdraw the pending change proposal</extracomment>
        <translation>Отозвать</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Ma&apos;lumotnoma</source>
        <translation>Личный листок</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ma&apos;lumotnoma topilmadi</source>
        <translation>Личный листок не найден</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kadrlar bazasida yozuvingiz hali yo&apos;q.</source>
        <translation>В кадровой базе пока нет вашей записи.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>O&apos;zgartirish taklif qilish</source>
        <translation>Предложить изменения</translation>
    </message>
</context>
<context>
    <name>RecordProposePage</name>
    <message>
        <location filename="../../src/features/record/RecordProposePage.qml" line="+93"/>
        <source>O&apos;zgartirish taklifi</source>
        <translation>Предложение изменений</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Faqat o&apos;zgartirmoqchi bo&apos;lgan maydonlarni to&apos;ldiring. Taklif kadrlar bo&apos;limi tasdig&apos;idan o&apos;tadi.</source>
        <translation>Заполните только те поля, которые хотите изменить. Предложение вступит в силу после согласования отделом кадров.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+29"/>
        <source>Ma&apos;lumoti</source>
        <extracomment>Level of education</extracomment>
        <translation>Образование</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Taklif yuborish</source>
        <translation>Отправить предложение</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>O&apos;zgarishlar saqlanmadi. Chiqasizmi?</source>
        <translation>Изменения не сохранены. Выйти?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Qolish</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Chiqish</source>
        <comment>leave the screen without saving</comment>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>SplashPage</name>
    <message>
        <location filename="../../src/features/splash/SplashPage.qml" line="+77"/>
        <source>Xodimlar uchun yagona markaz</source>
        <translation>Единый центр для сотрудников</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <location filename="../../src/features/shell/TopBar.qml" line="+27"/>
        <source>Orqaga</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <location filename="../../src/features/update/UpdateBanner.qml" line="+47"/>
        <source>Yangi versiya mavjud</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yangilash</source>
        <comment>update the app</comment>
        <extracomment>Install the newer version of the app</extracomment>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>UpdateRequiredScreen</name>
    <message>
        <location filename="../../src/features/update/UpdateRequiredScreen.qml" line="+31"/>
        <source>Yangilanish talab qilinadi</source>
        <translation>Требуется обновление</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yangilash</source>
        <comment>update the app</comment>
        <translation>Обновить</translation>
    </message>
</context>
</TS>
