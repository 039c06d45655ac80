export { addImport, importedSummary, taskInputOf } from './apply';
export type { ImportCounts } from './apply';
export { firstUseOf, showImportCard } from './card';
export { importDays, importListChoices, narrowImport, withoutAlreadyImported } from './choose';
export type { HereState, ImportListChoice } from './choose';
export { IMPORT_BATCH, IMPORT_CARD_DAYS, IMPORT_CARD_TASKS, IMPORT_TASKS_PER_30_DAYS, IMPORTED_FROM_KEY, INFERRED_REPEAT_MIN, NEW_TASKS_PER_DAY, PASTE_TASKS_MAX } from './constants';
export { parseCsv } from './csv';
export { dueWithReminder, parseDateTime, parseTimeToken } from './dates';
export { pastedTasks } from './paste';
export type { PastedTasks } from './paste';
export { mergeRepeats, repeatFromDates } from './repeats';
export { recurrenceFromRrule } from './rrule';
export { IMPORT_SOURCES, detectImportSource, importFrom, overridesChosenSource } from './sources';
export type { ImportSource } from './sources';
export { importText } from './textImport';
export { importTodoistCsvFiles } from './todoist';
export { importGoogleKeepFiles } from './google';
export type { ImportedTask, ImportOptions, ImportResult, ImportSourceId, NamedText } from './types';
export { ImportCard } from './ImportCard';
export { ImportTiles } from './ImportTiles';
export { BACKUP_VERSION, RESTORED_KINDS, describeBackupProblem, describeRestore, exportJson, planRestore, readBackup, restoreCurrent, withoutListsOf } from './backup';
export type { BackupProblem, CurrentRecords, ReadBackup, ReadBackupResult, RestoredKind, RestorePlan } from './backup';
export { BackupRows, ExportLockedDialog, RestoreDialog } from './BackupRows';
export { GraphError, MICROSOFT_SCOPE, fetchMicrosoftToDo, graphRecurrenceRule, importMicrosoftToDoGraph, microsoftAuthorizeUrl, redeemMicrosoftCode } from './msGraph';
export type { GraphList } from './msGraph';
export {
  MICROSOFT_NATIVE_REDIRECT,
  MICROSOFT_WEB_RETURN_PATH,
  MS_IMPORT_KEY,
  finishFromDeepLink,
  finishFromPageAddress,
  finishMicrosoftImport,
  microsoftImportStore,
  microsoftReturnFromDeepLink,
  microsoftReturnFromUrl,
  startMicrosoftImport,
  useMicrosoftImport,
} from './msImport';
export type { FinishDeps, MicrosoftEndpoints, MicrosoftImportState, MicrosoftReturn, StartDeps } from './msImport';
