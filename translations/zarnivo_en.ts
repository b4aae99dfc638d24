<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>EditorTexts</name>
    <message numerus="yes">
        <source>%n place(s) replaced</source>
        <translation><numerusform>%n place replaced</numerusform><numerusform>%n places replaced</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>The text has %n fault(s). Mend them: the list “Faults” shows where they are.</source>
        <translation><numerusform>The text has %n fault. Mend it: the list “Faults” shows where it is.</numerusform><numerusform>The text has %n faults. Mend them: the list “Faults” shows where they are.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s).</source>
        <translation><numerusform>%n fault.</numerusform><numerusform>%n faults.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) imported from “%1” into a new text. Save it under a name of its own.</source>
        <translation><numerusform>%n question imported from “%1” into a new text. Save it under a name of its own.</numerusform><numerusform>%n questions imported from “%1” into a new text. Save it under a name of its own.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) imported from “%1” into a new text; what did not fit as it stood is listed under the details.</source>
        <translation><numerusform>%n question imported from “%1” into a new text; what did not fit as it stood is listed under the details.</numerusform><numerusform>%n questions imported from “%1” into a new text; what did not fit as it stood is listed under the details.</numerusform></translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message numerus="yes">
        <source>Ready for a test: no test stops on a picture; %n notes above.</source>
        <translation><numerusform>Ready for a test: no test stops on a picture; %n note above.</numerusform><numerusform>Ready for a test: no test stops on a picture; %n notes above.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n problems can stop a test or show the error box in class</source>
        <translation><numerusform>%n problem can stop a test or show the error box in class</numerusform><numerusform>%n problems can stop a test or show the error box in class</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n more notes</source>
        <translation><numerusform>%n more note</numerusform><numerusform>%n more notes</numerusform></translation>
    </message>
</context>
<context>
    <name>FolderFix</name>
    <message numerus="yes">
        <source>Rewrote %n picture(s); the pupil sees every pixel as before.</source>
        <translation><numerusform>Rewrote %n picture; the pupil sees every pixel as before.</numerusform><numerusform>Rewrote %n pictures; the pupil sees every pixel as before.</numerusform></translation>
    </message>
</context>
<context>
    <name>ImportedSet</name>
    <message numerus="yes">
        <source>%1: %n right answers; the first is the right one, the others stand among the wrong ones</source>
        <translation><numerusform>%1: %n right answers; the first is the right one, the others stand among the wrong ones</numerusform><numerusform>%1: %n right answers; the first is the right one, the others stand among the wrong ones</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the 7 answers; write the others</source>
        <translation><numerusform>%1: %n of the 7 answers; write the others</numerusform><numerusform>%1: %n of the 7 answers; write the others</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more answers than fit, kept as comments after the question</source>
        <translation><numerusform>%1: %n more answer than fits, kept as a comment after the question</numerusform><numerusform>%1: %n more answers than fit, kept as comments after the question</numerusform></translation>
    </message>
</context>
<context>
    <name>QuestionSet</name>
    <message numerus="yes">
        <source>the set ends after %n questions; it needs %1</source>
        <translation><numerusform>the set ends after %n question; it needs %1</numerusform><numerusform>the set ends after %n questions; it needs %1</numerusform></translation>
    </message>
</context>
<context>
    <name>ZarnivoSet</name>
    <message numerus="yes">
        <source>%1: %n more faults</source>
        <translation><numerusform>%1: %n more fault</numerusform><numerusform>%1: %n more faults</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n pictures written into %1</source>
        <translation><numerusform>%n picture written into %1</numerusform><numerusform>%n pictures written into %1</numerusform></translation>
    </message>
</context>
</TS>