import type { TranslationTable } from '../../types';

export default {
  'levelCard.nextBoth': '레벨 {level}에서 새 그림과 {name} 앱 아이콘을 얻습니다.',
  'levelCard.nextIcon': '레벨 {level}에서 {name} 앱 아이콘을 얻습니다.',
  'levelCard.nextPicture': '레벨 {level}에서 오늘을 다 끝냈을 때의 새 그림을 얻습니다.',
  'levelCard.iconRuby': '루비',
  'levelCard.iconAmethyst': '자수정',
  'levelCard.iconDiamond': '다이아몬드',
} satisfies TranslationTable;
