#pragma once
// What the end of a level asks of the in-scene hint controls: how many plain hints this
// scene gave. The controls provide it while they live; a scene without them counts as one
// where no hint could be asked for.
namespace game {

class HintCountService {
public:
    virtual ~HintCountService() = default;
    virtual int CountHint() const = 0;
};

} // namespace game
