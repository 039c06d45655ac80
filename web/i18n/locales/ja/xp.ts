import type { TranslationTable } from '../../types';

export default {
  'xp.newcomer': 'ニューカマー',
  'xp.starter': 'スターター',
  'xp.regular': 'レギュラー',
  'xp.organiser': 'オーガナイザー',
  'xp.achiever': 'アチーバー',
  'xp.finisher': 'フィニッシャー',
  'xp.expert': 'エキスパート',
  'xp.master': 'マスター',
  'xp.grandmaster': 'グランドマスター',
  'xp.legend': 'レジェンド',
} satisfies TranslationTable;
