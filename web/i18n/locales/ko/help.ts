import type { TranslationTable } from '../../types';

export default {
  'help.getInTouch': '문의하기',
  'help.quorvaneIsMadeByOnePerson': 'Quorvane은 모든 메시지를 읽는 한 사람이 만듭니다.',
  'help.stepByStepGuideToEvery': '모든 기능의 단계별 안내입니다.',
  'help.openGuide': '안내 열기',
  'help.gotASuggestion': '제안이 있나요?',
  'help.gotASuggestionSub': '{email}(으)로 보내 주세요. 모든 아이디어를 읽습니다.',
  'help.sendAnIdea': '아이디어 보내기',
  'help.suggestionSubject': 'Quorvane 제안 ({os}, {appVersion})',
  'help.suggestionBody': 'Quorvane이 어떻게 더 좋아지면 좋을까요?',
  'help.emailUsHint': '질문이나 문제: {email}',
  'help.writeToUs': '메일 쓰기',
  'help.copyAddress': '주소 복사',
  'help.addressCopied': '주소를 복사했습니다',
} satisfies TranslationTable;
