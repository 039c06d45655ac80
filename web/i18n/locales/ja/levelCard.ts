import type { TranslationTable } from '../../types';

export default {
  'levelCard.nextBoth': 'レベル{level}で新しい画像と {name} のアプリアイコンが手に入ります。',
  'levelCard.nextIcon': 'レベル{level}で {name} のアプリアイコンが手に入ります。',
  'levelCard.nextPicture': 'レベル{level}で「今日」を終えたときの新しい画像が手に入ります。',
  'levelCard.iconRuby': 'ルビー',
  'levelCard.iconAmethyst': 'アメジスト',
  'levelCard.iconDiamond': 'ダイヤモンド',
} satisfies TranslationTable;
