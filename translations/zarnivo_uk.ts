<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="uk_UA">
<context>
    <name>EditorTexts</name>
    <message>
        <source>Zarnivo Test Editor</source>
        <translation>Редактор тестів Zarnivo</translation>
    </message>
    <message>
        <source>%1[*] — Zarnivo Test Editor</source>
        <translation>%1[*] — Редактор тестів Zarnivo</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новий</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Відкрити…</translation>
    </message>
    <message>
        <source>Open the Sa&amp;mple</source>
        <translation>Відкрити при&amp;клад</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Зберегти &amp;як…</translation>
    </message>
    <message>
        <source>Save the Test in a &amp;Folder…</source>
        <translation>Зберегти тест у &amp;теку…</translation>
    </message>
    <message>
        <source>&amp;Trial Run</source>
        <translation>&amp;Пробний запуск</translation>
    </message>
    <message>
        <source>&amp;Proof Sheet…</source>
        <translation>&amp;Аркуш перевірки…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ийти</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авити</translation>
    </message>
    <message>
        <source>Insert &amp;Picture…</source>
        <translation>Вставити &amp;малюнок…</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Знайти…</translation>
    </message>
    <message>
        <source>R&amp;eplace…</source>
        <translation>За&amp;мінити…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Знайти &amp;далі</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Знайти &amp;назад</translation>
    </message>
    <message>
        <source>Recent &amp;Texts</source>
        <translation>Ос&amp;танні тексти</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>&amp;Wrap Long Lines</source>
        <translation>&amp;Переносити довгі рядки</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Кроки</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Знайти:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Замінити на:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Замінити все</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Закрити (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не знайдено</translation>
    </message>
    <message>
        <source>The search went on from the start</source>
        <translation>Пошук пішов знову з початку</translation>
    </message>
    <message>
        <source>The search went on from the end</source>
        <translation>Пошук пішов знову з кінця</translation>
    </message>
    <message numerus="yes">
        <source>%n place(s) replaced</source>
        <translation><numerusform>Замінено %n місце</numerusform><numerusform>Замінено %n місця</numerusform><numerusform>Замінено %n місць</numerusform></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Constructs</source>
        <translation>Будова</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>Знаки</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Грецькі</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Don't Save</source>
        <translation>Не зберігати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>The text “%1” has changes that are not saved. Save them?</source>
        <translation>У тексті «%1» є незбережені зміни. Зберегти їх?</translation>
    </message>
    <message>
        <source>Open a Test's Text</source>
        <translation>Відкрити текст тесту</translation>
    </message>
    <message>
        <source>Save the Test's Text</source>
        <translation>Зберегти текст тесту</translation>
    </message>
    <message>
        <source>Folder for the Test's Pictures</source>
        <translation>Тека для малюнків тесту</translation>
    </message>
    <message>
        <source>Picture for a Question (room %1 × %2 pixels) or an Answer (%3 × %4 pixels)</source>
        <translation>Малюнок для питання (місце %1 × %2 пікселів) чи відповіді (%3 × %4 пікселів)</translation>
    </message>
    <message>
        <source>Proof Sheet</source>
        <translation>Аркуш перевірки</translation>
    </message>
    <message>
        <source>Test texts (*.zarnivo *.txt);;All files (*)</source>
        <translation>Тексти тестів (*.zarnivo *.txt);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</source>
        <translation>Малюнки (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Усі файли (*)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot open “%1”: %2.</source>
        <translation>Не вдалося відкрити «%1»: %2.</translation>
    </message>
    <message>
        <source>“%1” is not a text in the UTF-8 encoding. Save it as UTF-8 and open it again; the file has not been changed.</source>
        <translation>«%1» — не текст у кодуванні UTF-8. Збережіть його як UTF-8 і відкрийте знову; файл не змінено.</translation>
    </message>
    <message>
        <source>Cannot save “%1”: %2.</source>
        <translation>Не вдалося зберегти «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder “%1”.</source>
        <translation>Не вдалося створити теку «%1».</translation>
    </message>
    <message>
        <source>The Test Is Not Ready Yet</source>
        <translation>Тест ще не готовий</translation>
    </message>
    <message numerus="yes">
        <source>The text has %n fault(s). Mend them: the list “Faults” shows where they are.</source>
        <translation><numerusform>У тексті %n помилка. Виправте її — список «Помилки» показує, де вона.</numerusform><numerusform>У тексті %n помилки. Виправте їх — список «Помилки» показує, де вони.</numerusform><numerusform>У тексті %n помилок. Виправте їх — список «Помилки» показує, де вони.</numerusform></translation>
    </message>
    <message>
        <source>Replace the Pictures?</source>
        <translation>Замінити малюнки?</translation>
    </message>
    <message>
        <source>Restore the Unsaved Text?</source>
        <translation>Відновити незбережений текст?</translation>
    </message>
    <message>
        <source>The editor ended without saving the text %1. Restore the copy it kept while you typed?</source>
        <translation>Редактор завершив роботу, не зберігши текст %1. Відновити копію, яку він зберігав, поки ви писали?</translation>
    </message>
    <message>
        <source>The folder “%1” holds a test's pictures already. Replace them with the new ones?</source>
        <translation>Тека «%1» вже містить малюнки тесту. Замінити їх новими?</translation>
    </message>
    <message>
        <source>The pictures were not written: %1.</source>
        <translation>Малюнки не записано: %1.</translation>
    </message>
    <message>
        <source>Test Saved</source>
        <translation>Тест збережено</translation>
    </message>
    <message>
        <source>240 pictures written into the folder “%1”. The folder check: the test can be taken.</source>
        <translation>240 малюнків записано в теку «%1». Перевірка теки: тест можна проходити.</translation>
    </message>
    <message>
        <source>240 pictures written into the folder “%1”, but the folder check found what will stop the test.</source>
        <translation>240 малюнків записано в теку «%1», але перевірка теки знайшла те, на чому тест зупиниться.</translation>
    </message>
    <message>
        <source>Trial Run</source>
        <translation>Пробний запуск</translation>
    </message>
    <message>
        <source>The program “%1” was found neither beside the editor nor among the installed ones.</source>
        <translation>Не знайдено програму «%1» ні поруч із редактором, ні серед встановлених.</translation>
    </message>
    <message>
        <source>Cannot start “%1”.</source>
        <translation>Не вдалося запустити «%1».</translation>
    </message>
    <message>
        <source>Proof sheet written: “%1”.</source>
        <translation>Аркуш перевірки записано: «%1».</translation>
    </message>
    <message>
        <source>The proof sheet was not written: %1.</source>
        <translation>Аркуш перевірки не записано: %1.</translation>
    </message>
    <message>
        <source>Save the test's text first: a picture's path is written relative to it.</source>
        <translation>Спершу збережіть текст тесту: шлях до малюнка записується відносно нього.</translation>
    </message>
    <message>
        <source>No questions yet: a question's line starts with “Q:”, an answer's with “A:”.</source>
        <translation>Питань ще немає: рядок питання починається з «Q:», відповіді — з «A:».</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Питання %1 з %2</translation>
    </message>
    <message>
        <source>✓ 1</source>
        <translation>✓ 1</translation>
    </message>
    <message>
        <source>The right answer: first in the text, the pupil will see it at a random place.</source>
        <translation>Правильна відповідь: у тексті вона перша, учень побачить її на випадковому місці.</translation>
    </message>
    <message>
        <source>There is no answer %1 yet.</source>
        <translation>Відповіді %1 ще немає.</translation>
    </message>
    <message>
        <source>The question is empty: write it after “Q:”.</source>
        <translation>Питання порожнє: напишіть його після «Q:».</translation>
    </message>
    <message>
        <source>The answer is empty: write it after “A:”.</source>
        <translation>Відповідь порожня: напишіть її після «A:».</translation>
    </message>
    <message>
        <source>Line %1 has a fault: the list “Faults” names it.</source>
        <translation>У рядку %1 помилка: її названо в списку «Помилки».</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>No faults</source>
        <translation>Помилок немає</translation>
    </message>
    <message>
        <source>not written yet</source>
        <translation>ще не написано</translation>
    </message>
    <message>
        <source>No faults: the test can be saved in a folder.</source>
        <translation>Помилок немає: тест можна зберегти в теку.</translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s).</source>
        <translation><numerusform>%n помилка.</numerusform><numerusform>%n помилки.</numerusform><numerusform>%n помилок.</numerusform></translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Немає варіантів</translation>
    </message>
    <message>
        <source>Add “%1” to the Dictionary</source>
        <translation>Додати «%1» до словника</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Імпортувати…</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Імпортувати питання</translation>
    </message>
    <message>
        <source>Spreadsheets saved as CSV (*.csv *.tsv);;Moodle GIFT (*.gift *.txt);;All files (*)</source>
        <translation>Таблиці, збережені як CSV (*.csv *.tsv);;Moodle GIFT (*.gift *.txt);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Questions Imported</source>
        <translation>Питання імпортовано</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) imported from “%1” into a new text. Save it under a name of its own.</source>
        <translation><numerusform>З «%1» імпортовано %n питання в новий текст. Збережіть його під власною назвою.</numerusform><numerusform>З «%1» імпортовано %n питання в новий текст. Збережіть його під власною назвою.</numerusform><numerusform>З «%1» імпортовано %n питань у новий текст. Збережіть його під власною назвою.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) imported from “%1” into a new text; what did not fit as it stood is listed under the details.</source>
        <translation><numerusform>З «%1» імпортовано %n питання в новий текст; те, що не вмістилося як було, перелічено в подробицях.</numerusform><numerusform>З «%1» імпортовано %n питання в новий текст; те, що не вмістилося як було, перелічено в подробицях.</numerusform><numerusform>З «%1» імпортовано %n питань у новий текст; те, що не вмістилося як було, перелічено в подробицях.</numerusform></translation>
    </message>
    <message>
        <source>“%1” is not a UTF-8 text, but reads as Windows-1251, as older editors save Ukrainian. Open it converted? Saving then writes it as UTF-8.</source>
        <translation>«%1» — не текст у кодуванні UTF-8, але читається як Windows-1251, у якому старіші редактори зберігають українські тексти. Відкрити його перетвореним? Під час збереження його буде записано як UTF-8.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Перетворити</translation>
    </message>
    <message>
        <source>Make a &amp;Shortcut to the Test…</source>
        <translation>Створити &amp;ярлик тесту…</translation>
    </message>
    <message>
        <source>Shortcut to the Test</source>
        <translation>Ярлик тесту</translation>
    </message>
    <message>
        <source>The desktop's menu now has “Zarnivo: %1” under Education: it starts the test in the folder “%2”.</source>
        <translation>У меню стільниці тепер є «Зарніво: %1» у розділі «Освіта»: він запускає тест у теці «%2».</translation>
    </message>
    <message>
        <source>The desktop's menu now has “Zarnivo: %1” under Education, and the desktop an icon of it: both start the test in the folder “%2”.</source>
        <translation>У меню стільниці тепер є «Зарніво: %1» у розділі «Освіта», а на стільниці — його значок: обидва запускають тест у теці «%2».</translation>
    </message>
    <message>
        <source>The shortcut was not made: %1.</source>
        <translation>Ярлик не створено: %1.</translation>
    </message>
    <message>
        <source>Slow Pictures</source>
        <translation>Повільні зображення</translation>
    </message>
    <message>
        <source>%1 are larger than their places, progressive or arithmetic-coded, and slow to show. Rewrite them as baseline pictures of what their places show? Every pixel the pupil sees stays the same.</source>
        <translation>%1 більші за свої місця, прогресивні або з арифметичним кодуванням і показуються повільно. Переписати їх як базові зображення того, що показують їхні місця? Кожен піксель, який бачить учень, залишиться тим самим.</translation>
    </message>
    <message>
        <source>The slow pictures are rewritten.</source>
        <translation>Повільні зображення переписано.</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>a regular file</source>
        <translation>звичайний файл</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>тека</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>символьне посилання</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>іменований канал</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>пристрій</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>особливий файл</translation>
    </message>
    <message>
        <source>the working folder cannot be kept to return to (%1)</source>
        <translation>не вдалося запам'ятати робочу теку, щоб до неї повернутися (%1)</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>посилання</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>помилка Windows %1</translation>
    </message>
    <message>
        <source>its path is longer than the %1 characters Windows allows for a working folder; move the folder higher up</source>
        <translation>її шлях довший за %1 символів, які Windows дозволяє для робочої теки; перенесіть теку ближче до кореня диска</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>cannot enter %1: %2</source>
        <translation>не вдалося увійти в теку %1: %2</translation>
    </message>
    <message>
        <source>cannot be listed (%1): its files were read by name, as the program reads them, but names written in other letter case could not be looked for</source>
        <translation>не вдалося переглянути вміст теки (%1): її файли прочитано за назвами, як їх читає програма, але назви, написані в іншому регістрі літер, знайти не вдалося</translation>
    </message>
    <message>
        <source>Ready for a test: all %1 question files and both artwork files are in order.</source>
        <translation>Тест можна проходити: усі %1 файлів питань і обидва файли оформлення в порядку.</translation>
    </message>
    <message numerus="yes">
        <source>Ready for a test: no test stops on a picture; %n notes above.</source>
        <translation><numerusform>Тест можна проходити: жоден малюнок не зупинить тест; вище %n зауваження.</numerusform><numerusform>Тест можна проходити: жоден малюнок не зупинить тест; вище %n зауваження.</numerusform><numerusform>Тест можна проходити: жоден малюнок не зупинить тест; вище %n зауважень.</numerusform></translation>
    </message>
    <message>
        <source>Not ready: %1; %2 above.</source>
        <translation>Не готово: %1; вище ще %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems can stop a test or show the error box in class</source>
        <translation><numerusform>%n проблема може зупинити тест або показати на уроці вікно помилки</numerusform><numerusform>%n проблеми можуть зупинити тест або показати на уроці вікно помилки</numerusform><numerusform>%n проблем можуть зупинити тест або показати на уроці вікно помилки</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n more notes</source>
        <translation><numerusform>%n зауваження</numerusform><numerusform>%n зауваження</numerusform><numerusform>%n зауважень</numerusform></translation>
    </message>
    <message>
        <source>a symbolic link in a loop (to %1)</source>
        <translation>символьне посилання, що замикається в коло (на %1)</translation>
    </message>
    <message>
        <source>a symbolic link to %1, which does not exist</source>
        <translation>символьне посилання на %1, якого не існує</translation>
    </message>
    <message>
        <source>a symbolic link to %1, which is %2</source>
        <translation>символьне посилання на %1, а це %2</translation>
    </message>
    <message>
        <source>%1, not a picture file</source>
        <translation>%1, а не файл малюнка</translation>
    </message>
    <message>
        <source>%1 that reports a size of 0 though it has contents, as system files under /proc do: the program reads it as empty</source>
        <translation>%1, що має вміст, але повідомляє розмір 0, як системні файли в /proc: програма прочитає його як порожній</translation>
    </message>
    <message>
        <source>a test stops at question %1 with %2</source>
        <translation>тест зупиниться на питанні %1 з повідомленням %2</translation>
    </message>
    <message>
        <source>a test shows %2 at question %1</source>
        <translation>на питанні %1 тест покаже %2</translation>
    </message>
    <message>
        <source>a click on a title banner shows %1</source>
        <translation>клацання на заголовку покаже %1</translation>
    </message>
    <message>
        <source>the lower title banner shows %1 when it is drawn</source>
        <translation>нижній заголовок покаже %1, коли його буде намальовано</translation>
    </message>
    <message>
        <source>"Про програму" shows %1 and opens no window</source>
        <translation>«Про програму» покаже %1 і не відкриє вікна</translation>
    </message>
    <message>
        <source>the about window shows %1 when it opens</source>
        <translation>вікно «Про програму» покаже %1, коли відкриється</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>питання %1</translation>
    </message>
    <message>
        <source>its eight pictures take about %1 s to decode, during which the window answers nothing; zarnivo-check --fix rewrites them so that they show at once, every pixel the same</source>
        <translation>його вісім зображень декодуються близько %1 с, і весь цей час вікно не відповідає; zarnivo-check --fix перепише їх так, що вони з’являться одразу, з тими самими пікселями</translation>
    </message>
    <message>
        <source>the top-left corners of %1 differ from the marker that covers the right answer's corner, so the pupil sees which tile is right; give every answer picture the decorative frame's corner (as zarnivo-set draws it)</source>
        <translation>верхні ліві кути %1 відрізняються від позначки, що закриває кут правильної відповіді, тож учень бачить, яка плитка правильна; дайте кожному зображенню відповіді кут декоративної рамки (як його малює zarnivo-set)</translation>
    </message>
    <message>
        <source>: warning: </source>
        <translation>: попередження: </translation>
    </message>
    <message>
        <source>missing</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>missing (there is %1, but the name must be written exactly %2)</source>
        <translation>немає (є %1, але назву треба написати саме так: %2)</translation>
    </message>
    <message>
        <source>larger than %1 MB, the largest file the program reads</source>
        <translation>більший за %1 МБ, найбільший файл, який читає програма</translation>
    </message>
    <message>
        <source>more than %1 scans</source>
        <translation>більше ніж %1 сканів</translation>
    </message>
    <message>
        <source>its scans claim far more decoding work than their data holds, as only a damaged or forged file's do</source>
        <translation>його скани вимагають набагато більше роботи декодування, ніж містять їхні дані, як буває лише в пошкодженому чи підробленому файлі</translation>
    </message>
    <message>
        <source>as a progressive picture its decoding needs more than %1 MB, more than a photograph of 51 megapixels; save it smaller, or as a baseline JPEG, which needs almost none</source>
        <translation>як прогресивний малюнок він потребує для декодування понад %1 МБ, більше, ніж фотографія на 51 мегапіксель; збережіть його меншим або як звичайний (baseline) JPEG, якому пам'яті майже не треба</translation>
    </message>
    <message>
        <source>too large a picture to hold</source>
        <translation>завеликий малюнок, щоб його втримати</translation>
    </message>
    <message>
        <source>over the program's picture limits (%1)</source>
        <translation>за межами обмежень програми для малюнків (%1)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не вдається прочитати</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>не вдається прочитати (%1)</translation>
    </message>
    <message>
        <source>not a JPEG picture</source>
        <translation>не малюнок JPEG</translation>
    </message>
    <message>
        <source>a damaged or unsupported JPEG picture</source>
        <translation>пошкоджений або непідтримуваний малюнок JPEG</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожній</translation>
    </message>
    <message>
        <source>damaged: its decoding fails</source>
        <translation>пошкоджений: його декодування не вдається</translation>
    </message>
    <message>
        <source>at the right and at the bottom</source>
        <translation>праворуч і внизу</translation>
    </message>
    <message>
        <source>at the right</source>
        <translation>праворуч</translation>
    </message>
    <message>
        <source>at the bottom</source>
        <translation>внизу</translation>
    </message>
    <message>
        <source>%1, larger than its place (%2): cut off %3</source>
        <translation>%1, більший за своє місце (%2): обрізано %3</translation>
    </message>
    <message>
        <source>%1, smaller than %2: the window's background shows %3</source>
        <translation>%1, менший за %2: %3 видно тло вікна</translation>
    </message>
    <message>
        <source>greyscale: shown in shades of grey</source>
        <translation>у відтінках сірого: показується сірим</translation>
    </message>
    <message>
        <source>CMYK: its colours are converted for the screen and may differ from an editor's</source>
        <translation>CMYK: його кольори перетворюються для екрана й можуть відрізнятися від показаних у редакторі</translation>
    </message>
    <message>
        <source>progressive: shown only once it is read whole, more slowly than a baseline picture</source>
        <translation>прогресивний: показується лише тоді, коли прочитаний увесь, повільніше за звичайний</translation>
    </message>
    <message>
        <source>cut off before its end (truncated): the missing part is drawn in grey</source>
        <translation>обірваний до кінця (неповний): бракуючу частину намальовано сірим</translation>
    </message>
    <message>
        <source>"%1"</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Not ready: %1.</source>
        <translation>Не готово: %1.</translation>
    </message>
</context>
<context>
    <name>FolderFix</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>progressive</source>
        <translation>прогресивне</translation>
    </message>
    <message>
        <source>arithmetic-coded</source>
        <translation>з арифметичним кодуванням</translation>
    </message>
    <message>
        <source>%1: left as it is (%2): it cannot be read whole (%3)</source>
        <translation>%1: залишено як є (%2): його не вдається прочитати повністю (%3)</translation>
    </message>
    <message>
        <source>%1: left as it is (%2): rewritten, it would not show the same pixels</source>
        <translation>%1: залишено як є (%2): переписане, воно показало б інші пікселі</translation>
    </message>
    <message>
        <source>%1: rewritten as a baseline picture of %2, %3 (was %4); every pixel shown is the same</source>
        <translation>%1: переписано як базове зображення %2, %3 (було %4); кожен показаний піксель той самий</translation>
    </message>
    <message>
        <source>cannot enter %1: %2</source>
        <translation>не вдалося увійти в теку %1: %2</translation>
    </message>
    <message>
        <source>Nothing to rewrite: every picture is a baseline file no larger than its place.</source>
        <translation>Нічого переписувати: кожне зображення — базовий файл, не більший за своє місце.</translation>
    </message>
    <message>
        <source>nothing rewritten, every file left as it was: %1</source>
        <translation>нічого не переписано, кожен файл залишився як був: %1</translation>
    </message>
    <message numerus="yes">
        <source>Rewrote %n picture(s); the pupil sees every pixel as before.</source>
        <translation>
            <numerusform>Переписано %n зображення; учень бачить кожен піксель як раніше.</numerusform>
            <numerusform>Переписано %n зображення; учень бачить кожен піксель як раніше.</numerusform>
            <numerusform>Переписано %n зображень; учень бачить кожен піксель як раніше.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormulaFonts</name>
    <message>
        <source>the font file %1 is not installed (looked for in %2)</source>
        <translation>файл шрифту %1 не встановлено (шукали в %2)</translation>
    </message>
    <message>
        <source>the font file %1 cannot be read</source>
        <translation>файл шрифту %1 не вдається прочитати</translation>
    </message>
</context>
<context>
    <name>FormulaParser</name>
    <message>
        <source>brackets nested more than %1 deep</source>
        <translation>дужки вкладено глибше ніж на %1 рівнів</translation>
    </message>
    <message>
        <source>%1 is not closed</source>
        <translation>%1 не закрито</translation>
    </message>
    <message>
        <source>%1 closes nothing</source>
        <translation>%1 нічого не закриває</translation>
    </message>
    <message>
        <source>two powers on one base; put them in braces</source>
        <translation>два степені на одній основі; візьміть їх у фігурні дужки</translation>
    </message>
    <message>
        <source>two indices on one base; put them in braces</source>
        <translation>два індекси на одній основі; візьміть їх у фігурні дужки</translation>
    </message>
    <message>
        <source>%1 has nothing after it to raise or lower</source>
        <translation>після %1 немає нічого, що можна підняти чи опустити</translation>
    </message>
    <message>
        <source>the formula ends where something more was expected</source>
        <translation>формула закінчується там, де очікувалося продовження</translation>
    </message>
    <message>
        <source>%1 has nothing before it to raise or lower</source>
        <translation>перед %1 немає нічого, що можна підняти чи опустити</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>невідома команда %1</translation>
    </message>
    <message>
        <source>powers, indices and fractions nested more than %1 deep cannot be read on a picture</source>
        <translation>степені, індекси й дроби, вкладені глибше ніж на %1 рівні, на малюнку не прочитати</translation>
    </message>
    <message>
        <source>"%1"</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>ImportedSet</name>
    <message>
        <source>an essay question, which has no answers to pick from</source>
        <translation>питання-есе, у якому немає відповідей для вибору</translation>
    </message>
    <message>
        <source>a numerical question, which has no answers to pick from</source>
        <translation>числове питання, у якому немає відповідей для вибору</translation>
    </message>
    <message>
        <source>a true-or-false question, which has two answers, not seven</source>
        <translation>питання «так чи ні», у якому дві відповіді, а не сім</translation>
    </message>
    <message>
        <source>a matching question, which pairs answers rather than picks one</source>
        <translation>питання на відповідність, у якому відповіді з'єднують у пари, а не вибирають одну</translation>
    </message>
    <message>
        <source>a short-answer question, which has no wrong answers to pick from</source>
        <translation>питання з короткою відповіддю, у якому немає хибних відповідей для вибору</translation>
    </message>
    <message>
        <source>no answers in braces</source>
        <translation>немає відповідей у фігурних дужках</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n right answers; the first is the right one, the others stand among the wrong ones</source>
        <translation><numerusform>%1: %n правильна відповідь; правильною лишається перша, інші стоять серед хибних</numerusform><numerusform>%1: %n правильні відповіді; правильною лишається перша, інші стоять серед хибних</numerusform><numerusform>%1: %n правильних відповідей; правильною лишається перша, інші стоять серед хибних</numerusform></translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>питання %1</translation>
    </message>
    <message>
        <source>Imported from %1</source>
        <translation>Імпортовано з %1</translation>
    </message>
    <message>
        <source>%1: the question is empty</source>
        <translation>%1: питання порожнє</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the 7 answers; write the others</source>
        <translation><numerusform>%1: %n відповідь із 7; допишіть інші</numerusform><numerusform>%1: %n відповіді із 7; допишіть інші</numerusform><numerusform>%1: %n відповідей із 7; допишіть інші</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more answers than fit, kept as comments after the question</source>
        <translation><numerusform>%1: %n відповідь понад ті, що вміщаються, залишено коментарем після питання</numerusform><numerusform>%1: %n відповіді понад ті, що вміщаються, залишено коментарями після питання</numerusform><numerusform>%1: %n відповідей понад ті, що вміщаються, залишено коментарями після питання</numerusform></translation>
    </message>
    <message>
        <source>not a text in UTF-8 or Windows-1251</source>
        <translation>не текст у кодуванні UTF-8 чи Windows-1251</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>%1: the names of the columns, not a question</source>
        <translation>%1: назви стовпців, а не питання</translation>
    </message>
</context>
<context>
    <name>PictureFolder</name>
    <message>
        <source>"%1" is not a file name</source>
        <translation>«%1» — не назва файлу</translation>
    </message>
    <message>
        <source>cannot look at %1 in %2</source>
        <translation>не вдалося переглянути %1 у %2</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, not a picture file: move it away first (only regular files are replaced, and no link is followed)</source>
        <translation>%1 у %2 — це %3, а не файл малюнка: спершу перенесіть його (замінюються лише звичайні файли, і жодне посилання не розгортається)</translation>
    </message>
    <message>
        <source>%1 already holds question pictures (%2%3); give --force to replace them</source>
        <translation>%1 уже містить малюнки питань (%2%3); щоб замінити їх, додайте --force</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> і ще %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>не вдалося створити теку %1: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1</source>
        <translation>не вдалося відкрити теку %1</translation>
    </message>
    <message>
        <source>; the folder is as it was</source>
        <translation>; тека лишилася такою, як була</translation>
    </message>
    <message>
        <source>the proof sheet cannot be written to %1: </source>
        <translation>аркуш перевірки не можна записати в %1: </translation>
    </message>
    <message>
        <source>it is one of the question pictures</source>
        <translation>це один із малюнків питань</translation>
    </message>
    <message>
        <source>that is the question-set text itself</source>
        <translation>це сам текст тесту</translation>
    </message>
    <message>
        <source>that is the picture %1, which the text names</source>
        <translation>це малюнок %1, який названо в тексті</translation>
    </message>
    <message>
        <source>that is %1</source>
        <translation>це %1</translation>
    </message>
    <message>
        <source>that file is no PDF (only an old proof sheet is replaced); give the name of a new file</source>
        <translation>цей файл — не PDF (замінюється лише старий аркуш перевірки); дайте назву нового файлу</translation>
    </message>
    <message>
        <source>%1 in %2 is %3, which this run reads; it cannot be replaced by the new set</source>
        <translation>%1 у %2 — це %3, який читає цей запуск; його не можна замінити новим тестом</translation>
    </message>
    <message>
        <source>the question-set text itself</source>
        <translation>сам текст тесту</translation>
    </message>
    <message>
        <source>the picture %1</source>
        <translation>малюнок %1</translation>
    </message>
    <message>
        <source>an interrupted write had not moved anything yet; the folder is as it was</source>
        <translation>перерваний запис ще нічого не переніс; тека лишилася такою, як була</translation>
    </message>
    <message>
        <source>its record of the move cannot be read</source>
        <translation>не вдалося прочитати його запис про перенесення</translation>
    </message>
    <message>
        <source>it holds old pictures but no record of where they were</source>
        <translation>у ньому є старі малюнки, але немає запису, де вони були</translation>
    </message>
    <message>
        <source>cannot put the new %1 in place: %2</source>
        <translation>не вдалося поставити новий %1 на місце: %2</translation>
    </message>
    <message>
        <source>cannot flush the folder to disk: %1</source>
        <translation>не вдалося записати теку на диск: %1</translation>
    </message>
    <message>
        <source>an interrupted write of %1 pictures was finished (%2 of them were still to move); the folder holds the new set whole</source>
        <translation>перерваний запис %1 малюнків завершено (%2 з них ще треба було перенести); тека містить увесь новий тест</translation>
    </message>
    <message>
        <source>cannot take the new %1 out again: %2</source>
        <translation>не вдалося знову прибрати новий %1: %2</translation>
    </message>
    <message>
        <source>cannot put the old %1 back: %2</source>
        <translation>не вдалося повернути старий %1: %2</translation>
    </message>
    <message>
        <source>an interrupted write could not be finished, as %1 of its new pictures are gone; every old picture was put back</source>
        <translation>перерваний запис не вдалося завершити, бо %1 його нових малюнків зникли; усі старі малюнки повернуто</translation>
    </message>
    <message>
        <source>, but %1 holds files of someone else's and stays</source>
        <translation>, але %1 містить чужі файли й лишається</translation>
    </message>
    <message>
        <source>%1: an interrupted write left %2, which is left as it is: %3; move its files back by hand</source>
        <translation>%1: перерваний запис залишив %2, який лишається як є: %3; перенесіть його файли назад уручну</translation>
    </message>
    <message>
        <source>cannot make a staging folder in %1</source>
        <translation>не вдалося створити проміжну теку в %1</translation>
    </message>
    <message>
        <source>interrupted while writing into %1</source>
        <translation>перервано під час запису в %1</translation>
    </message>
    <message>
        <source>cannot write %1 into %2: %3</source>
        <translation>не вдалося записати %1 у %2: %3</translation>
    </message>
    <message>
        <source>cannot flush the new pictures to disk in %1</source>
        <translation>не вдалося записати нові малюнки на диск у %1</translation>
    </message>
    <message>
        <source>cannot record the move in %1</source>
        <translation>не вдалося записати план перенесення в %1</translation>
    </message>
    <message>
        <source>cannot move the old %1 aside in %2</source>
        <translation>не вдалося відсунути старий %1 у %2</translation>
    </message>
    <message>
        <source>cannot put the new %1 in place in %2</source>
        <translation>не вдалося поставити новий %1 на місце в %2</translation>
    </message>
    <message>
        <source>cannot flush %1 to disk</source>
        <translation>не вдалося записати %1 на диск</translation>
    </message>
    <message>
        <source>; %1 could not be put back</source>
        <translation>; %1 не вдалося повернути</translation>
    </message>
    <message>
        <source>; %1 could not be put back (the old files are kept in %2/%3/previous)</source>
        <translation>; %1 не вдалося повернути (старі файли збережено в %2/%3/previous)</translation>
    </message>
    <message>
        <source>a Zarnivo tool</source>
        <translation>програма Zarnivo</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>інша програма</translation>
    </message>
    <message>
        <source>cannot lock %1 against another writer: %2</source>
        <translation>не вдалося захистити %1 від іншого запису: %2</translation>
    </message>
    <message>
        <source>%1 is being written by %2; try again when it has finished</source>
        <translation>%1 зараз записує %2; спробуйте знову, коли запис закінчиться</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 — це %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 — не звичайний файл</translation>
    </message>
    <message>
        <source>%1 stays in use</source>
        <translation>%1 і далі зайнятий</translation>
    </message>
</context>
<context>
    <name>ProofSheet</name>
    <message>
        <source>Question %1</source>
        <translation>Питання %1</translation>
    </message>
    <message>
        <source>Answer 1 ✔ right</source>
        <translation>Відповідь 1 ✔ правильна</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Відповідь %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: the PDF could not be started</source>
        <translation>не вдалося записати %1: не вдалося почати PDF</translation>
    </message>
</context>
<context>
    <name>QuestionPictures</name>
    <message>
        <source>the letter %1 (%2) cannot be drawn: no typeface of the pictures holds it; write it otherwise</source>
        <translation>літеру %1 (%2) не можна намалювати: її немає в жодному шрифті малюнків; напишіть її інакше</translation>
    </message>
</context>
<context>
    <name>QuestionSet</name>
    <message>
        <source>a control character (%1) in "%2"; a picture cannot show it</source>
        <translation>керівний символ (%1) у «%2»; малюнок не може його показати</translation>
    </message>
    <message>
        <source>a line separator (%1) in "%2"; a question or an answer is one line: put a space there</source>
        <translation>роздільник рядків (%1) у «%2»; питання чи відповідь займає один рядок: поставте там пропуск</translation>
    </message>
    <message>
        <source>expected "Q: question", "A: answer", a comment starting with "#" or a blank line</source>
        <translation>очікувано «Q: питання», «A: відповідь», коментар, що починається з «#», або порожній рядок</translation>
    </message>
    <message>
        <source>"# equals:" takes "on", "off" or "auto", not "%1"</source>
        <translation>«# equals:» приймає «on», «off» або «auto», а не «%1»</translation>
    </message>
    <message>
        <source>%1 in "%2"</source>
        <translation>%1 у «%2»</translation>
    </message>
    <message>
        <source>a text of %1 characters, too long for a picture (at most %2): "%3"</source>
        <translation>текст із %1 символів, задовгий для малюнка (щонайбільше %2): «%3»</translation>
    </message>
    <message>
        <source>"picture:" needs the name of a picture file</source>
        <translation>після «picture:» потрібна назва файлу малюнка</translation>
    </message>
    <message>
        <source>picture "%1": %2</source>
        <translation>малюнок «%1»: %2</translation>
    </message>
    <message>
        <source>question %1: a set holds exactly %2 questions</source>
        <translation>питання %1: тест містить рівно %2 питань</translation>
    </message>
    <message>
        <source>question %1 is empty</source>
        <translation>питання %1 порожнє</translation>
    </message>
    <message>
        <source>question %1 is the same as the question on line %2</source>
        <translation>питання %1 таке саме, як питання в рядку %2</translation>
    </message>
    <message>
        <source>an answer before the first question ("Q: ...")</source>
        <translation>відповідь перед першим питанням («Q: ...»)</translation>
    </message>
    <message>
        <source>question %1 has more than %2 answers</source>
        <translation>питання %1 має більше ніж %2 відповідей</translation>
    </message>
    <message>
        <source>answer %1 of question %2 is empty</source>
        <translation>відповідь %1 питання %2 порожня</translation>
    </message>
    <message>
        <source>answer %1 of question %2 is the same as answer %3</source>
        <translation>відповідь %1 питання %2 така сама, як відповідь %3</translation>
    </message>
    <message>
        <source>question %1 has %2 of its %3 answers</source>
        <translation>питання %1 має %2 із %3 відповідей</translation>
    </message>
    <message numerus="yes">
        <source>the set ends after %n questions; it needs %1</source>
        <translation><numerusform>тест закінчується після %n питання; потрібно %1</numerusform><numerusform>тест закінчується після %n питань; потрібно %1</numerusform><numerusform>тест закінчується після %n питань; потрібно %1</numerusform></translation>
    </message>
    <message>
        <source>a line of %1 bytes, too long (at most %2): "%3"</source>
        <translation>рядок із %1 байтів, задовгий (щонайбільше %2): «%3»</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the file as UTF-8</source>
        <translation>текст не в кодуванні UTF-8; збережіть файл як UTF-8</translation>
    </message>
    <message>
        <source>larger than a question set can be (at most %1 bytes; a real one is a few thousand)</source>
        <translation>більший, ніж може бути текст тесту (щонайбільше %1 байтів; справжній має кілька тисяч)</translation>
    </message>
    <message>
        <source>%1, not a text file</source>
        <translation>%1, а не текстовий файл</translation>
    </message>
    <message>
        <source>"# %1:" is given already on line %2; the artwork shows one</source>
        <translation>«# %1:» уже є в рядку %2; оформлення показує лише один</translation>
    </message>
    <message>
        <source>"# %1:" needs the words its picture shows</source>
        <translation>після «# %1:» потрібні слова, які покаже малюнок</translation>
    </message>
    <message>
        <source>"# %1:" needs a "# title:" line as well; the title heads the artwork</source>
        <translation>«# %1:» потребує також рядка «# title:»: назва стоїть на чолі оформлення</translation>
    </message>
</context>
<context>
    <name>SpellingPalette</name>
    <message>
        <source>Power: x^2, x^(n+1)</source>
        <translation>Степінь: x^2, x^(n+1)</translation>
    </message>
    <message>
        <source>Index: a_n, a_(n+1)</source>
        <translation>Індекс: a_n, a_(n+1)</translation>
    </message>
    <message>
        <source>Fraction: pi/2, (a+b)/(a-b)</source>
        <translation>Дріб: pi/2, (a+b)/(a-b)</translation>
    </message>
    <message>
        <source>Root: sqrt(x)</source>
        <translation>Корінь: sqrt(x)</translation>
    </message>
    <message>
        <source>Root of degree n: root(3, x)</source>
        <translation>Корінь n-го степеня: root(3, x)</translation>
    </message>
    <message>
        <source>Absolute value: |x|</source>
        <translation>Модуль: |x|</translation>
    </message>
    <message>
        <source>Brackets that grow with what they hold</source>
        <translation>Дужки, що ростуть із вмістом</translation>
    </message>
    <message>
        <source>Degrees: 30deg</source>
        <translation>Градуси: 30deg</translation>
    </message>
    <message>
        <source>Vector: \vec{a}</source>
        <translation>Вектор: \vec{a}</translation>
    </message>
    <message>
        <source>Segment: \overline{AB}</source>
        <translation>Відрізок: \overline{AB}</translation>
    </message>
</context>
<context>
    <name>TeacherPicture</name>
    <message>
        <source>a compressed SVG drawing that cannot be unpacked here</source>
        <translation>стиснений малюнок SVG, який тут не можна розпакувати</translation>
    </message>
    <message>
        <source>a compressed SVG drawing that unpacks to more than %1 MB; simplify it, or save it as PNG</source>
        <translation>стиснений малюнок SVG, що розпаковується до понад %1 МБ; спростіть його або збережіть як PNG</translation>
    </message>
    <message>
        <source>a damaged compressed SVG drawing (its data is cut off or corrupt); save it again</source>
        <translation>пошкоджений стиснений малюнок SVG (його дані обірвано чи зіпсовано); збережіть його знову</translation>
    </message>
    <message>
        <source>an SVG drawing that refers to "%1" outside itself, which is never read; put that picture into the drawing itself (embedded), or give it as a picture of its own</source>
        <translation>малюнок SVG, що посилається на «%1» поза собою, а таке ніколи не читається; вбудуйте цей малюнок у сам SVG або дайте його окремим малюнком</translation>
    </message>
    <message>
        <source>not a well-formed SVG drawing (%1 on line %2)</source>
        <translation>неправильно побудований малюнок SVG (%1 у рядку %2)</translation>
    </message>
    <message>
        <source>not an SVG drawing: its outermost element is not &lt;svg&gt;</source>
        <translation>не малюнок SVG: його зовнішній елемент не &lt;svg&gt;</translation>
    </message>
    <message>
        <source>an SVG drawing that declares XML entities, which can make a small file vast; save it without its DOCTYPE</source>
        <translation>малюнок SVG, що оголошує сутності XML, які можуть зробити малий файл величезним; збережіть його без DOCTYPE</translation>
    </message>
    <message>
        <source>an SVG drawing whose elements nest more than %1 deep; simplify it, or save it as PNG</source>
        <translation>малюнок SVG, елементи якого вкладено глибше ніж на %1 рівнів; спростіть його або збережіть як PNG</translation>
    </message>
    <message>
        <source>an SVG drawing of more than %1 elements (each copy that &lt;use&gt; makes counted); simplify it, or save it as PNG</source>
        <translation>малюнок SVG із понад %1 елементів (враховано кожну копію, яку робить &lt;use&gt;); спростіть його або збережіть як PNG</translation>
    </message>
    <message>
        <source>an SVG drawing whose &lt;use&gt; elements copy each other in a loop, or through more than %1 steps</source>
        <translation>малюнок SVG, елементи &lt;use&gt; якого копіюють одне одного по колу або через понад %1 кроків</translation>
    </message>
    <message>
        <source>an SVG drawing of more than %1 MB; simplify it, or save it as PNG</source>
        <translation>малюнок SVG, більший за %1 МБ; спростіть його або збережіть як PNG</translation>
    </message>
    <message>
        <source>an SVG drawing that Qt SVG cannot draw</source>
        <translation>малюнок SVG, який Qt SVG не може намалювати</translation>
    </message>
    <message>
        <source>an SVG drawing with no size: give its &lt;svg&gt; element a width and a height, or a viewBox</source>
        <translation>малюнок SVG без розміру: задайте його елементу &lt;svg&gt; ширину й висоту або viewBox</translation>
    </message>
    <message>
        <source>a damaged picture: its header is cut off</source>
        <translation>пошкоджений малюнок: його заголовок обірвано</translation>
    </message>
    <message>
        <source>a picture with no pixels</source>
        <translation>малюнок без жодного пікселя</translation>
    </message>
    <message>
        <source>%1 pixels, more than the %2 megapixels a picture may have; save it smaller (it is shown at most a few hundred pixels wide)</source>
        <translation>%1 пікселів, більше, ніж %2 мегапікселів, які може мати малюнок; збережіть його меншим (його показують щонайбільше кілька сотень пікселів завширшки)</translation>
    </message>
    <message>
        <source>a JPEG picture whose scans claim far more decoding work than their data holds (JPEG error #1002), as only a damaged or forged file's do; save it again as a new JPEG or PNG file</source>
        <translation>малюнок JPEG, скани якого вимагають набагато більше роботи декодування, ніж містять їхні дані (JPEG error #1002), як буває лише в пошкодженому чи підробленому файлі; збережіть його знову як новий файл JPEG чи PNG</translation>
    </message>
    <message>
        <source>a JPEG picture of more than %1 scans (JPEG error #1000); save it again as a new JPEG or PNG file</source>
        <translation>малюнок JPEG із понад %1 сканів (JPEG error #1000); збережіть його знову як новий файл JPEG чи PNG</translation>
    </message>
    <message>
        <source>a progressive JPEG picture whose decoding needs more than %1 MB (JPEG error #49); save it smaller, or as a baseline JPEG</source>
        <translation>прогресивний малюнок JPEG, декодування якого потребує понад %1 МБ (JPEG error #49); збережіть його меншим або як звичайний (baseline) JPEG</translation>
    </message>
    <message>
        <source>a damaged or unsupported JPEG picture (%1); save it again</source>
        <translation>пошкоджений або непідтримуваний малюнок JPEG (%1); збережіть його знову</translation>
    </message>
    <message>
        <source>there is no such file; check the name, which is read beside the text</source>
        <translation>такого файлу немає; перевірте назву, яку шукають поруч із текстом</translation>
    </message>
    <message>
        <source>a symbolic link that leads round in a loop; point it at the picture</source>
        <translation>символьне посилання, що веде по колу; спрямуйте його на малюнок</translation>
    </message>
    <message>
        <source>a symbolic link to a file that does not exist</source>
        <translation>символьне посилання на файл, якого не існує</translation>
    </message>
    <message>
        <source>%1, not a picture file; name a picture file</source>
        <translation>%1, а не файл малюнка; назвіть файл малюнка</translation>
    </message>
    <message>
        <source>larger than %1 MB, the largest picture file read; save it smaller</source>
        <translation>більший за %1 МБ, найбільший файл малюнка, який читається; збережіть його меншим</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>не вдається прочитати (%1)</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>порожній файл</translation>
    </message>
    <message>
        <source>not a picture of a kind that can be read; save it as PNG, JPEG, GIF, BMP or SVG</source>
        <translation>малюнок такого виду не читається; збережіть його як PNG, JPEG, GIF, BMP чи SVG</translation>
    </message>
    <message>
        <source>an SVG drawing that carries a picture of a kind that cannot be read; embed PNG, JPEG, GIF or BMP pictures only</source>
        <translation>малюнок SVG, що містить малюнок такого виду, який не читається; вбудовуйте лише малюнки PNG, JPEG, GIF чи BMP</translation>
    </message>
    <message>
        <source>an SVG drawing that carries %1</source>
        <translation>малюнок SVG, що містить %1</translation>
    </message>
    <message>
        <source>a damaged picture that cannot be decoded (%1)</source>
        <translation>пошкоджений малюнок, який не вдається декодувати (%1)</translation>
    </message>
</context>
<context>
    <name>TestArtwork</name>
    <message>
        <source>"# %1:" is too wide for the lower title banner even in smaller letters; shorten it: "%2"</source>
        <translation>«# %1:» не вміщається в нижній заголовок навіть дрібнішими літерами; скоротіть: «%2»</translation>
    </message>
    <message>
        <source>"# %1:" is too wide for the picture of the about window even in smaller letters; shorten it: "%2"</source>
        <translation>«# %1:» не вміщається в малюнок вікна «Про програму» навіть дрібнішими літерами; скоротіть: «%2»</translation>
    </message>
    <message>
        <source>%1 is the folder's own picture and was kept; move it away to have it drawn from the text's artwork lines</source>
        <translation>%1 — власний малюнок теки, тож його збережено; приберіть його з теки, щоб малюнок намалювався з рядків оформлення тексту</translation>
    </message>
</context>
<context>
    <name>TestShortcut</name>
    <message>
        <source>the menu's folder %1 cannot be made</source>
        <translation>не вдалося створити теку меню %1</translation>
    </message>
    <message>
        <source>Windows did not write %1</source>
        <translation>Windows не записала %1</translation>
    </message>
</context>
<context>
    <name>ToolCommandLine</name>
    <message>
        <source>an argument is missing</source>
        <translation>бракує аргументу</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>забагато аргументів</translation>
    </message>
</context>
<context>
    <name>ZarnivoCheck</name>
    <message>
        <source>Checks that a folder's question pictures and artwork are ready for a Zarnivo test, with the program's own picture code.
Exit status: 0 when no test can stop on a picture, 1 when one can, 2 when the folder cannot be checked.</source>
        <translation>Перевіряє власним кодом програми, чи готові малюнки питань і оформлення теки до тесту Zarnivo.
Код виходу: 0, коли жоден малюнок не зупинить тест, 1, коли може зупинити, 2, коли теку не вдалося перевірити.</translation>
    </message>
    <message>
        <source>The folder to check (default: the current one).</source>
        <translation>Тека для перевірки (типово поточна).</translation>
    </message>
    <message>
        <source>[folder]</source>
        <translation>[тека]</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translation>%1: %2 мс</translation>
    </message>
    <message>
        <source>Decoding time of each question's pictures, on the reference machine: %1</source>
        <translation>Час декодування зображень кожного питання на еталонній машині: %1</translation>
    </message>
    <message>
        <source>First rewrite each picture that is larger than its place, progressive or arithmetic-coded as a baseline file of what its place shows, without decoding it: every pixel the pupil sees stays the same. The folder's files are replaced all or none.</source>
        <translation>Спершу переписати кожне зображення, більше за своє місце, прогресивне або з арифметичним кодуванням, як базовий файл того, що показує його місце, без декодування: кожен піксель, який бачить учень, залишається тим самим. Файли теки замінюються всі або жоден.</translation>
    </message>
</context>
<context>
    <name>ZarnivoEditor</name>
    <message>
        <source>Edits the question-set text of a Zarnivo test beside the pictures the pupil will see, and writes the test into a folder.</source>
        <translation>Редагує текст тесту Zarnivo поруч із малюнками, які побачить учень, і записує тест у теку.</translation>
    </message>
    <message>
        <source>The question-set text to open (UTF-8).</source>
        <translation>Текст тесту, який відкрити (UTF-8).</translation>
    </message>
    <message>
        <source>[source]</source>
        <translation>[текст]</translation>
    </message>
</context>
<context>
    <name>ZarnivoSet</name>
    <message numerus="yes">
        <source>%1: %n more faults</source>
        <translation><numerusform>%1: ще %n помилка</numerusform><numerusform>%1: ще %n помилки</numerusform><numerusform>%1: ще %n помилок</numerusform></translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>нічого не записано</translation>
    </message>
    <message>
        <source>Draws the 240 question pictures of a Zarnivo test from a question-set text.
Exit status: 0 when written, 1 for faults in the text or a folder that cannot be written (the folder is then as it was), 2 for a wrong command line or a text that cannot be read.</source>
        <translation>Малює 240 малюнків питань тесту Zarnivo з тексту тесту.
Код виходу: 0, коли записано, 1 — помилки в тексті або теку не можна записати (тоді тека лишається такою, як була), 2 — неправильний командний рядок або текст не вдається прочитати.</translation>
    </message>
    <message>
        <source>Replace question pictures already in the folder, and artwork zarnivo wrote there.</source>
        <translation>Замінити малюнки питань, які вже є в теці, і оформлення, яке записав туди zarnivo.</translation>
    </message>
    <message>
        <source>Also write a proof sheet: every question with its seven answers as the pupil sees them, the right one marked, as a PDF.</source>
        <translation>Також записати аркуш перевірки: кожне питання з його сімома відповідями так, як їх бачить учень, із позначеною правильною, у PDF.</translation>
    </message>
    <message>
        <source>The question-set text (UTF-8).</source>
        <translation>Текст тесту (UTF-8).</translation>
    </message>
    <message>
        <source>The folder the pictures go into.</source>
        <translation>Тека, у яку записати малюнки.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>the proof sheet %1 was written all the same</source>
        <translation>аркуш перевірки %1 усе одно записано</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures written into %1</source>
        <translation><numerusform>%n малюнок записано в %1</numerusform><numerusform>%n малюнки записано в %1</numerusform><numerusform>%n малюнків записано в %1</numerusform></translation>
    </message>
    <message>
        <source>proof sheet written to %1</source>
        <translation>аркуш перевірки записано в %1</translation>
    </message>
</context>
</TS>