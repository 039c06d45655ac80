import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': '日付を基準に繰り返します',
  'taskDetail.repeatsFromDateWithDeadline': '日付を基準に繰り返します。期限も一緒に移動します',
  'taskDetail.repeatsFromDeadline': '期限を基準に繰り返します',
  'taskDetail.addADateOrDeadlineSoTheRepeat': '繰り返しの起点になる日付か期限を追加してください',
} satisfies TranslationTable;
