import type { TranslationTable } from '../../types';

export default {
  'deviceOnly.hint': '이 목록의 할 일은 이 컴퓨터에만 있고 동기화되지 않습니다.',
  'deviceOnly.isSet': '이 목록은 이 기기에만 있고 동기화되지 않습니다.',
  'deviceOnly.filesStay': '파일이 있는 할 일은 이 기기에만 두는 목록으로 옮길 수 없습니다.',
} satisfies TranslationTable;
