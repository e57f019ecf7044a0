; The installer's own texts in each language whose language file NSIS brings, which gives the
; pages, the buttons and the direction of writing. NSIS starts in the user's display
; language where it has it, and in English otherwise, the first language. The words follow
; po/<language>.po, and "Retry" is the name Windows gives that button in the language.
; Included by paytrove.nsi after its pages.

!insertmacro MUI_LANGUAGE English
LangString CloseAndRetry ${LANG_ENGLISH} "${PRODUCT} is running. Close it, then choose Retry."
LangString IsRunning ${LANG_ENGLISH} "${PRODUCT} is running."
LangString ShortcutComment ${LANG_ENGLISH} "Pay for every period, gross and net"
LangString NoInstallation ${LANG_ENGLISH} "There is no installation of ${PRODUCT} in $INSTDIR."
LangString ForEveryone ${LANG_ENGLISH} "${PRODUCT} was installed for everyone: only an administrator can remove it."
LangString CloseAndRemove ${LANG_ENGLISH} "${PRODUCT} is running. Close it, then remove it again."

!insertmacro MUI_LANGUAGE German
LangString CloseAndRetry ${LANG_GERMAN} "${PRODUCT} läuft. Schließen Sie es, und wählen Sie dann „Wiederholen“."
LangString IsRunning ${LANG_GERMAN} "${PRODUCT} läuft."
LangString ShortcutComment ${LANG_GERMAN} "Verdienst für jeden Zeitraum, brutto und netto"
LangString NoInstallation ${LANG_GERMAN} "In $INSTDIR gibt es keine Installation von ${PRODUCT}."
LangString ForEveryone ${LANG_GERMAN} "${PRODUCT} wurde für alle Benutzer installiert: Nur ein Administrator kann es entfernen."
LangString CloseAndRemove ${LANG_GERMAN} "${PRODUCT} läuft. Schließen Sie es, und entfernen Sie es dann noch einmal."

!insertmacro MUI_LANGUAGE French
LangString CloseAndRetry ${LANG_FRENCH} "${PRODUCT} est en cours d’exécution. Fermez-le, puis choisissez « Réessayer »."
LangString IsRunning ${LANG_FRENCH} "${PRODUCT} est en cours d’exécution."
LangString ShortcutComment ${LANG_FRENCH} "Le salaire pour chaque période, brut et net"
LangString NoInstallation ${LANG_FRENCH} "Il n’y a aucune installation de ${PRODUCT} dans $INSTDIR."
LangString ForEveryone ${LANG_FRENCH} "${PRODUCT} a été installé pour tous les utilisateurs : seul un administrateur peut le supprimer."
LangString CloseAndRemove ${LANG_FRENCH} "${PRODUCT} est en cours d’exécution. Fermez-le, puis supprimez-le à nouveau."

!insertmacro MUI_LANGUAGE Spanish
LangString CloseAndRetry ${LANG_SPANISH} "${PRODUCT} se está ejecutando. Ciérralo y elige «Reintentar»."
LangString IsRunning ${LANG_SPANISH} "${PRODUCT} se está ejecutando."
LangString ShortcutComment ${LANG_SPANISH} "El salario de cada periodo, bruto y neto"
LangString NoInstallation ${LANG_SPANISH} "No hay ninguna instalación de ${PRODUCT} en $INSTDIR."
LangString ForEveryone ${LANG_SPANISH} "${PRODUCT} se instaló para todos los usuarios: solo un administrador puede quitarlo."
LangString CloseAndRemove ${LANG_SPANISH} "${PRODUCT} se está ejecutando. Ciérralo y vuelve a quitarlo."

!insertmacro MUI_LANGUAGE Italian
LangString CloseAndRetry ${LANG_ITALIAN} "${PRODUCT} è in esecuzione. Chiudilo, poi scegli «Riprova»."
LangString IsRunning ${LANG_ITALIAN} "${PRODUCT} è in esecuzione."
LangString ShortcutComment ${LANG_ITALIAN} "Lo stipendio per ogni periodo, lordo e netto"
LangString NoInstallation ${LANG_ITALIAN} "Non c'è nessuna installazione di ${PRODUCT} in $INSTDIR."
LangString ForEveryone ${LANG_ITALIAN} "${PRODUCT} è stato installato per tutti gli utenti: solo un amministratore può rimuoverlo."
LangString CloseAndRemove ${LANG_ITALIAN} "${PRODUCT} è in esecuzione. Chiudilo, poi rimuovilo di nuovo."

!insertmacro MUI_LANGUAGE PortugueseBR
LangString CloseAndRetry ${LANG_PORTUGUESEBR} "O ${PRODUCT} está em execução. Feche-o e escolha “Repetir”."
LangString IsRunning ${LANG_PORTUGUESEBR} "O ${PRODUCT} está em execução."
LangString ShortcutComment ${LANG_PORTUGUESEBR} "O salário de cada período, bruto e líquido"
LangString NoInstallation ${LANG_PORTUGUESEBR} "Não há nenhuma instalação do ${PRODUCT} em $INSTDIR."
LangString ForEveryone ${LANG_PORTUGUESEBR} "O ${PRODUCT} foi instalado para todos os usuários: só um administrador pode removê-lo."
LangString CloseAndRemove ${LANG_PORTUGUESEBR} "O ${PRODUCT} está em execução. Feche-o e remova-o novamente."

!insertmacro MUI_LANGUAGE Dutch
LangString CloseAndRetry ${LANG_DUTCH} "${PRODUCT} is actief. Sluit het en kies daarna ‘Opnieuw’."
LangString IsRunning ${LANG_DUTCH} "${PRODUCT} is actief."
LangString ShortcutComment ${LANG_DUTCH} "Het loon voor elke periode, bruto en netto"
LangString NoInstallation ${LANG_DUTCH} "Er is geen installatie van ${PRODUCT} in $INSTDIR."
LangString ForEveryone ${LANG_DUTCH} "${PRODUCT} is voor alle gebruikers geïnstalleerd: alleen een beheerder kan het verwijderen."
LangString CloseAndRemove ${LANG_DUTCH} "${PRODUCT} is actief. Sluit het en verwijder het daarna opnieuw."

!insertmacro MUI_LANGUAGE Polish
LangString CloseAndRetry ${LANG_POLISH} "Program ${PRODUCT} jest uruchomiony. Zamknij go, a następnie wybierz „Ponów próbę”."
LangString IsRunning ${LANG_POLISH} "Program ${PRODUCT} jest uruchomiony."
LangString ShortcutComment ${LANG_POLISH} "Płaca za każdy okres, brutto i netto"
LangString NoInstallation ${LANG_POLISH} "W folderze $INSTDIR nie ma instalacji programu ${PRODUCT}."
LangString ForEveryone ${LANG_POLISH} "Program ${PRODUCT} został zainstalowany dla wszystkich użytkowników: tylko administrator może go usunąć."
LangString CloseAndRemove ${LANG_POLISH} "Program ${PRODUCT} jest uruchomiony. Zamknij go, a następnie usuń go ponownie."

!insertmacro MUI_LANGUAGE Russian
LangString CloseAndRetry ${LANG_RUSSIAN} "Программа ${PRODUCT} запущена. Закройте её и нажмите «Повтор»."
LangString IsRunning ${LANG_RUSSIAN} "Программа ${PRODUCT} запущена."
LangString ShortcutComment ${LANG_RUSSIAN} "Доход за любой период, до и после налогов"
LangString NoInstallation ${LANG_RUSSIAN} "В папке $INSTDIR нет установленной программы ${PRODUCT}."
LangString ForEveryone ${LANG_RUSSIAN} "Программа ${PRODUCT} установлена для всех пользователей: удалить её может только администратор."
LangString CloseAndRemove ${LANG_RUSSIAN} "Программа ${PRODUCT} запущена. Закройте её и удалите ещё раз."

!insertmacro MUI_LANGUAGE Japanese
LangString CloseAndRetry ${LANG_JAPANESE} "${PRODUCT} が実行中です。終了してから [再試行] を選んでください。"
LangString IsRunning ${LANG_JAPANESE} "${PRODUCT} が実行中です。"
LangString ShortcutComment ${LANG_JAPANESE} "あらゆる期間の給与、総支給額と手取り額"
LangString NoInstallation ${LANG_JAPANESE} "$INSTDIR には ${PRODUCT} がインストールされていません。"
LangString ForEveryone ${LANG_JAPANESE} "${PRODUCT} はすべてのユーザー向けにインストールされています。削除できるのは管理者だけです。"
LangString CloseAndRemove ${LANG_JAPANESE} "${PRODUCT} が実行中です。終了してから、もう一度削除してください。"

!insertmacro MUI_LANGUAGE SimpChinese
LangString CloseAndRetry ${LANG_SIMPCHINESE} "${PRODUCT} 正在运行。请将其关闭，然后选择“重试”。"
LangString IsRunning ${LANG_SIMPCHINESE} "${PRODUCT} 正在运行。"
LangString ShortcutComment ${LANG_SIMPCHINESE} "各个周期的工资，税前和税后"
LangString NoInstallation ${LANG_SIMPCHINESE} "$INSTDIR 中没有安装 ${PRODUCT}。"
LangString ForEveryone ${LANG_SIMPCHINESE} "${PRODUCT} 是为所有用户安装的：只有管理员才能将其删除。"
LangString CloseAndRemove ${LANG_SIMPCHINESE} "${PRODUCT} 正在运行。请将其关闭，然后再次删除。"

!insertmacro MUI_LANGUAGE Arabic
LangString CloseAndRetry ${LANG_ARABIC} "${PRODUCT} قيد التشغيل. أغلقه ثم اختر «إعادة المحاولة»."
LangString IsRunning ${LANG_ARABIC} "${PRODUCT} قيد التشغيل."
LangString ShortcutComment ${LANG_ARABIC} "الأجر لكل فترة، إجماليًا وصافيًا"
LangString NoInstallation ${LANG_ARABIC} "لا يوجد تثبيت لـ ${PRODUCT} في $INSTDIR."
LangString ForEveryone ${LANG_ARABIC} "ثُبّت ${PRODUCT} لجميع المستخدمين: لا يمكن إزالته إلا لمسؤول."
LangString CloseAndRemove ${LANG_ARABIC} "${PRODUCT} قيد التشغيل. أغلقه ثم أزله مرة أخرى."

!insertmacro MUI_LANGUAGE Hebrew
LangString CloseAndRetry ${LANG_HEBREW} "${PRODUCT} פועל. סגרו אותו ובחרו $\"נסה שוב$\"."
LangString IsRunning ${LANG_HEBREW} "${PRODUCT} פועל."
LangString ShortcutComment ${LANG_HEBREW} "השכר לכל תקופה, ברוטו ונטו"
LangString NoInstallation ${LANG_HEBREW} "אין התקנה של ${PRODUCT} בתיקייה $INSTDIR."
LangString ForEveryone ${LANG_HEBREW} "${PRODUCT} הותקן עבור כל המשתמשים: רק מנהל מערכת יכול להסיר אותו."
LangString CloseAndRemove ${LANG_HEBREW} "${PRODUCT} פועל. סגרו אותו ואז הסירו אותו שוב."
