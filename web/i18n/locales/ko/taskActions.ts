import type { TranslationTable } from '../../types';

export default {
  'taskActions.movedTo': '{name}(으)로 옮겼습니다',
  'taskActions.duplicated': '할 일을 복제했습니다',
  'taskActions.deleteTitle': '이 할 일을 삭제할까요?',
  'taskActions.deleteHint': '‘최근 삭제됨’으로 옮겨지며, 30일 동안 복원할 수 있습니다.',
  'taskActions.deleted': '“{title}” 삭제됨',
  'taskActions.deleteRepeatTitle': '반복되는 할 일을 삭제할까요?',
  'taskActions.deleteRepeatMessage': '“{title}”은(는) {rule} 반복됩니다. 다음은 {date}입니다.',
  'taskActions.everyOne': '모두',
  'taskActions.justThisOne': '이번만',
  'taskActions.skipped': '건너뛰었습니다. {date}에 다시 나타납니다',
} satisfies TranslationTable;
