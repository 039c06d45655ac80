import type { TranslationTable } from '../../types';

export default {
  'card.hint': '이룬 일을 담은 그림입니다. 간직하거나 보낼 수 있어요.',
  'card.madeWith': 'Quorvane으로 만듦',
  'card.save': '그림 저장',
  'card.saved': '그림을 저장했습니다',
  'card.shareButton': '공유',
  'card.failed': '그림을 만들 수 없습니다',
} satisfies TranslationTable;
