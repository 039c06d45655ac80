import type { TranslationTable } from '../../types';

export default {
  'pasteTasks.open': '할 일 붙여넣기…',
  'pasteTasks.title': '할 일 붙여넣기',
  'pasteTasks.label': '할 일, 한 줄에 하나',
  'pasteTasks.hint': '줄 안의 날짜와 반복은 입력할 때처럼 읽습니다. 들여쓴 줄은 하위 할 일("- " 같은 표시가 있을 때)이나 메모가 됩니다.',
  'pasteTasks.add': { other: '할 일 {count}개 추가' },
  'pasteTasks.tooMany': '한 번에 처음 {max}개만 추가됩니다.',
  'pasteTasks.added': { other: '{list}에 할 일 {count}개를 추가했습니다.' },
} satisfies TranslationTable;
