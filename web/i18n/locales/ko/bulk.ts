import type { TranslationTable } from '../../types';

export default {
  'bulk.movedTo': '{tasks}을(를) {to}(으)로 옮겼습니다',
  'bulk.movedSomeStayed': '{tasks}을(를) {to}(으)로 옮겼습니다. 파일이 있는 할 일은 그대로 남았습니다.',
  'bulk.dateCleared': '{tasks}: 날짜를 지웠습니다',
  'bulk.set': '{tasks}: {what}',
  'bulk.tagAdded': '{tasks}에 #{tag} 태그를 추가했습니다',
  'bulk.tagRemoved': '{tasks}에서 #{tag} 태그를 뺐습니다',
  'bulk.completed': '{tasks}을(를) 완료했습니다',
  'bulk.deleted': '{tasks}을(를) 삭제했습니다',
  'bulk.madeSubtasks': '{tasks}을(를) “{title}” 아래로 넣었습니다',
  'bulk.madeSubtasksSomeStayed': '{tasks}을(를) “{title}” 아래로 넣었습니다. 파일이 있는 할 일은 그대로 남았습니다.',
  'bulk.madeSubtasksNone': '파일이 있는 할 일은 하위 할 일로 만들 수 없어 아무것도 넣지 않았습니다.',
} satisfies TranslationTable;
