import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffWholeApp': '이걸 체크하세요 — 앱 사용법은 그게 전부예요',
  'onboarding.addATaskByTypingExample': '"내일 오후 5시 엄마에게 전화"라고 입력해 할 일을 추가하세요',
  'onboarding.datesReadFromWhatYouType': '입력한 내용에서 날짜, 시간, 반복을 읽습니다: "매주 월요일", "3일 후", "#업무", "!높음".',
  'onboarding.haveALookInSettingsWhen': '시간 날 때 설정을 둘러보세요',
} satisfies TranslationTable;
