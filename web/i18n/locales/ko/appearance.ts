import type { TranslationTable } from '../../types';

export default {
  'appearance.system': '시스템',
  'appearance.light': '라이트',
  'appearance.dark': '다크',
  'appearance.trueBlack': '완전한 검정',
  'appearance.trueBlackHint': '다크 모드에서 완전한 검정 배경을 씁니다. OLED 화면에 좋습니다.',
  'appearance.customColour': '사용자 지정 색',
  'appearance.customColourHint': '원하는 색을 고르세요. 밝은 색과 어두운 색은 그 색에서 만들어집니다.',
  'appearance.pickAColour': '색 선택',
  'appearance.whichSideTheTickSitsOn': '작업의 어느 쪽에 체크 상자를 둘지 정합니다.',
  'appearance.seasonal': '계절 효과',
  'appearance.snowAgain': '눈 다시 내리기',
  'appearance.fireworksAgain': '불꽃놀이 다시 보기',
  'appearance.seasonalHint': '12월에는 눈, 새해에는 불꽃놀이.',
  'appearance.snowNote': '{date}까지 눈이 내립니다 · 설정 → 모양에서 끌 수 있습니다',
  'appearance.fireworksNote': '{date}까지 불꽃놀이 · 설정 → 모양에서 끌 수 있습니다',
} satisfies TranslationTable;
