import type { TranslationTable } from '../../types';

export default {
  'tags.overviewTitle': 'タグ',
  'tags.none': 'まだタグがありません。#家 のように # を付けてタスクに追加できます。',
} satisfies TranslationTable;
